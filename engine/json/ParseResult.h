#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of reading a text: a value, or an error message for the caller to log.
// A failed result still holds a default value, so a careless caller reads a safe
// fallback rather than garbage.
template <class T>
class ParseResult {
public:
    static ParseResult Success(T value) {
        ParseResult result;
        result.value_ = std::move(value);
        result.ok_ = true;
        return result;
    }
    static ParseResult Failure(std::string error) {
        ParseResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const T& value() const { return value_; }
    T& value() { return value_; }
    const std::string& error() const { return error_; }

private:
    T value_{};
    std::string error_;
    bool ok_ = false;
};

}  // namespace engine
