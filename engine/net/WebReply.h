#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What became of one web request.
struct WebReply {
    enum class Result { Success, HttpError, ConnectionError };

    Result result = Result::ConnectionError;
    int status = 0;  // the HTTP status; 0 when no reply came
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string error;  // why no reply came (connection errors only)

    bool IsSuccess() const { return result == Result::Success; }
    // The first value of the header, its name compared without case; empty when absent.
    std::string Header(std::string_view name) const;
    // "HTTP 404" for an error status, the error text without a reply, empty on success.
    std::string ErrorText() const;
};

}  // namespace engine
