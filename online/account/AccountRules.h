#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The checks of the account screens' entries.
namespace AccountRules {

inline constexpr size_t kLongestEntry = 16;  // user name and password
inline constexpr size_t kShortestPassword = 6;
// The server's answers that are not success.
inline constexpr int kNameTaken = 1004;
inline constexpr int kEmailUnknown = 1004;
inline constexpr int kWrongPassword = 1005;

// Characters as the text input keeps them (UTF-8 code points).
size_t Length(std::string_view text);

// The sign-up's address check, matched against the whole text in one pass: a local part of
// one letter, of two or more of letters, digits, '_' and '-', or of such runs joined by
// single dots; then '@'; then four dotted numbers 0 to 255 or dotted labels (a letter and
// at least one more letter, digit, '_' or '-') ending in two to four letters.
bool MatchEmailPattern(std::string_view text);

// The forgotten-password panel's looser check, on the text trimmed at both ends: no space,
// a last '@' that is not first, and after it a '.' that is neither the domain's first nor
// its last character.
bool IsPlausibleAddress(const std::string& text);

std::string Trimmed(const std::string& text);

}  // namespace AccountRules
