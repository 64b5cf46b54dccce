/*
 * Looks up reply headers and words the outcome of a request for logs and messages.
 */
#include "engine/net/WebReply.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string WebReply::Header(std::string_view name) const {
    const auto sameName = [name](const std::pair<std::string, std::string>& header) {
        // The four-iterator form of equal also compares lengths, so "Content" does not match
        // "Content-Type". The cast to unsigned char is needed because tolower is undefined for
        // negative values.
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto it = std::find_if(headers.begin(), headers.end(), sameName);
    return it == headers.end() ? std::string() : it->second;
}

std::string WebReply::ErrorText() const {
    switch (result) {
        case Result::Success:
            return {};
        case Result::HttpError:
            return "HTTP " + std::to_string(status);
        case Result::ConnectionError:
            return error;
    }
    return {};
}

}  // namespace engine
