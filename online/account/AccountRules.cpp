/*
 * Checks what players type into the account screens, using plain scans over the text instead of a
 * regular expression. The strict sign-up check cuts an address at its '@' and tests each side
 * piece by piece, while the looser one trims the text and looks only at the positions of '@' and
 * '.'. The functions keep no state.
 */
#include "online/account/AccountRules.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace AccountRules {
namespace {

// Explicit ASCII ranges keep the result independent of the locale; bytes of accented letters fail.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWord(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
bool IsWordOrDash(char c) { return IsWord(c) || c == '-'; }

// Empty pieces are kept, so "a..b" gives "a", "" and "b", which lets the callers reject doubled or
// outer dots. The views point into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool AllOf(std::string_view text, bool (*test)(char)) { return std::all_of(text.begin(), text.end(), test); }

bool IsLocalPart(std::string_view local) {
    const auto runs = Split(local, '.');
    for (const auto run : runs) {
        if (run.empty() || !AllOf(run, IsWordOrDash)) return false;
    }
    // A single run of one character must be a letter: "a" passes and "7" fails, while "7.b" passes
    // because it has two runs.
    return runs.size() > 1 || local.size() >= 2 || IsLetter(local.front());
}

// 0 to 255 in one to three digits; three digits may start with 0 or 1.
bool IsOctet(std::string_view part) {
    if (part.empty() || part.size() > 3 || !AllOf(part, IsDigit)) return false;
    if (part.size() < 3 || part[0] <= '1') return true;
    // Only 200 to 999 get this far: 255 passes and 256 fails.
    const int value = (part[0] - '0') * 100 + (part[1] - '0') * 10 + (part[2] - '0');
    return value <= 255;
}

bool IsDomain(std::string_view domain) {
    const auto labels = Split(domain, '.');
    // Four labels that are not all numbers fall through to the name rules, so "ab.cd.ef.com" can
    // still pass.
    if (labels.size() == 4 && std::all_of(labels.begin(), labels.end(), IsOctet)) return true;
    if (labels.size() < 2) return false;
    const auto top = labels.back();
    if (top.size() < 2 || top.size() > 4 || !AllOf(top, IsLetter)) return false;
    return std::all_of(labels.begin(), labels.end() - 1, [](std::string_view label) {
        return label.size() >= 2 && IsLetter(label.front()) && AllOf(label, IsWordOrDash);
    });
}

}  // namespace

size_t Length(std::string_view text) {
    // Counts every byte except UTF-8 continuation bytes, whose top bits are 10: the bytes C3 A9
    // count as one character.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool MatchEmailPattern(std::string_view text) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos) return false;
    return IsLocalPart(text.substr(0, at)) && IsDomain(text.substr(at + 1));
}

std::string Trimmed(const std::string& text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For blank text, first is the end and last is the beginning, so the test yields an empty
    // string instead of a reversed range.
    return first < last ? std::string(first, last) : std::string();
}

bool IsPlausibleAddress(const std::string& entered) {
    const std::string text = Trimmed(entered);
    if (text.empty() || text.find(' ') != std::string::npos) return false;
    const size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    const std::string domain = text.substr(at + 1);
    const size_t dot = domain.rfind('.');
    return dot != std::string::npos && dot != 0 && dot + 1 < domain.size();
}

}  // namespace AccountRules
