#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An http or https address taken apart for a request. Only what a request needs is
// kept: the fragment is dropped, and credentials in the address are refused.
struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // an IPv6 literal without its brackets
    int port = 0;        // 80 or 443 when the address names none
    std::string path;    // from the first '/', "/" when the address has none
    std::string query;   // with its leading '?', empty when absent

    std::string PathAndQuery() const { return path + query; }

    // Empty, with the reason in error, when the text is not a usable address.
    static std::optional<Url> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
