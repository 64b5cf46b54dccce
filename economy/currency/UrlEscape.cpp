/*
 * Encodes a text byte by byte, so a UTF-8 character of several bytes becomes one escape per byte.
 */
#include "economy/currency/UrlEscape.h"

#include <cctype>

std::string EscapeForLink(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // isalnum is defined only for unsigned char values and EOF, and a plain char may be
        // negative.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += c;
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            escaped += '%';
            // The high four bits come first: "&" is 0x26 and becomes "%26".
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}
