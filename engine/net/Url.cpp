/*
 * Splits an http or https address into scheme, host, port, path and query, or refuses it with a
 * reason. Parse first checks the whole text for forbidden bytes and cuts the fragment, then works
 * through scheme, authority, port and target. A failed step returns through Fail, which sets the
 * error and gives the empty result, so no half-filled Url gets out.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Spaces and control bytes would end up in the request line, and raw non-ASCII bytes
// are not valid in an address; both must arrive percent-encoded.
bool HasForbiddenByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte >= 0x7f;
    });
}

bool IsHostNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

bool IsIpv6LiteralChar(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }

std::optional<int> ParsePort(std::string_view digits) {
    // At most five digits keep the sum within int, 99999 being the largest, before the range
    // check. Leading zeros pass: "00080" gives 80.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

std::optional<Url> Fail(std::string& error, const char* reason) {
    error = reason;
    return std::nullopt;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text, std::string& error) {
    if (text.empty()) return Fail(error, "empty address");
    if (HasForbiddenByte(text)) return Fail(error, "address holds spaces, control or non-ASCII characters");
    text = text.substr(0, text.find('#'));

    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return Fail(error, "address has no scheme");
    Url url;
    url.scheme = Lower(text.substr(0, schemeEnd));
    if (url.scheme != "http" && url.scheme != "https") return Fail(error, "scheme is neither http nor https");

    std::string_view rest = text.substr(schemeEnd + 3);
    // The authority ends at the first '/' or '?'. A missing one yields npos, the largest size_t,
    // so min picks the other; with both missing the authority is the whole rest.
    const size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return Fail(error, "credentials in the address are refused");

    std::string_view portText;
    // The brackets keep the literal's own colons apart from the port's: "[::1]:8080" gives host
    // "::1" and port 8080. Without them "::1" fails as a bad host, since the text before its first
    // colon is empty.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return Fail(error, "unclosed IPv6 literal");
        const std::string_view literal = authority.substr(1, close - 1);
        if (literal.empty() || !std::all_of(literal.begin(), literal.end(), IsIpv6LiteralChar)) {
            return Fail(error, "bad IPv6 literal");
        }
        url.host = std::string(literal);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return Fail(error, "text after the IPv6 literal");
            portText = after.substr(1);
            if (portText.empty()) return Fail(error, "empty port");
        }
    } else {
        const size_t colon = authority.find(':');
        const std::string_view host = authority.substr(0, colon);
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostNameChar)) return Fail(error, "bad host");
        url.host = std::string(host);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            // A colon with nothing after it is refused here; further down, an empty portText means
            // that no port was named and selects the default.
            if (portText.empty()) return Fail(error, "empty port");
        }
    }
    if (portText.empty()) {
        url.port = url.scheme == "https" ? 443 : 80;
    } else {
        const auto port = ParsePort(portText);
        if (!port) return Fail(error, "port is not a number from 1 to 65535");
        url.port = *port;
    }

    const size_t queryStart = target.find('?');
    url.path = std::string(target.substr(0, queryStart));
    // A target of "?x=1" leaves the path empty, so it becomes "/" and PathAndQuery gives "/?x=1",
    // a valid request target.
    if (url.path.empty()) url.path = "/";
    if (queryStart != std::string_view::npos) url.query = std::string(target.substr(queryStart));
    return url;
}

}  // namespace engine
