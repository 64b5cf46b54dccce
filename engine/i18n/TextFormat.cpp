/*
 * Fills composite format strings with arguments. FormatList scans the format once from left to
 * right, copies plain text and doubled braces, and hands each item to General or WithZeros by what
 * follows its colon. Both of these choose their way of writing by the type stored in the argument.
 * In a zeros format, floats and doubles go through RoundedWhole, which rounds on decimal text
 * rather than on the binary value; Padded then adds leading zeros and the sign.
 */
#include "engine/i18n/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Adds one to a string of decimal digits that starts with a zero.
void Increment(std::string& digits) {
    // Carries from the last digit towards the first: 099 becomes 100. The leading zero absorbs the
    // final carry, so the string never has to grow.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
}

// The whole part of a positive value after cutting it to the significant digits, rounded
// half away from zero on those decimal digits (so 2.4999999f, 2.5000000 at 7 digits, gives 3).
std::string RoundedWhole(double magnitude, int significant) {
    char buffer[64];
    // Prints one digit before the point and significant - 1 after it: 1234.5 at 7 digits gives
    // 1.234500e+03. Keeping just the digit characters then leaves 1234500.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    // p stands on the 'e', so the exponent follows it: +03 gives 4 whole digits, -01 gives 0.
    const int wholeCount = std::atoi(p + 1) + 1;  // digits before the decimal point
    // Below 0.1 the first fraction digit is a zero, so nothing can round up. Returning here also
    // keeps a negative count out of the size_t casts below.
    if (wholeCount < 0) return "0";
    const size_t kept = std::min(static_cast<size_t>(wholeCount), digits.size());
    std::string whole(1, '0');  // takes a carry out of the top digit
    whole.append(digits, 0, kept);
    // Whole digits beyond the significant ones become zeros: 123456789.0f prints as 1.234568e+08
    // and gives 123456800.
    whole.append(static_cast<size_t>(wholeCount) - kept, '0');
    // The first dropped digit alone decides the rounding. For 0.5 nothing is kept, and the digit 5
    // turns the leading 0 into 1.
    if (kept < digits.size() && digits[kept] >= '5') Increment(whole);
    const size_t first = whole.find_first_not_of('0');
    return first == std::string::npos ? "0" : whole.substr(first);
}

// The sign does not count towards the minimum: -5 with two digits gives -05. It is dropped when
// only zeros remain, so -0.4 gives 0.
std::string Padded(bool negative, std::string digits, size_t minimumDigits) {
    if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
    return negative && digits.find_first_not_of('0') != std::string::npos ? "-" + digits : digits;
}

std::string WithZeros(const FormatArg& arg, size_t zeros) {
    return std::visit(
        [zeros](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;  // a text ignores a numeric format
            } else if constexpr (std::is_same_v<T, int64_t>) {
                // Negating as unsigned also works for the smallest int64_t, whose magnitude does
                // not fit in an int64_t.
                const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
                return Padded(value < 0, std::to_string(magnitude), zeros);
            } else if constexpr (std::is_same_v<T, uint64_t>) {
                return Padded(false, std::to_string(value), zeros);
            } else {
                // This has to come before RoundedWhole, which reads an exponent that snprintf does
                // not print for NaN or infinity.
                if (!std::isfinite(value)) return NonFinite(value);
                const int digits = std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits;
                return Padded(value < 0, RoundedWhole(std::fabs(static_cast<double>(value)), digits), zeros);
            }
        },
        arg.value());
}

std::string General(const FormatArg& arg) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_integral_v<T>) {
                return std::to_string(value);
            } else {
                if (!std::isfinite(value)) return NonFinite(value);
                // Negative zero also compares equal to 0, so it loses the sign that %g would
                // write.
                if (value == 0) return "0";
                const int digits = std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits;
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
                std::string text = buffer;
                // %g switches to an exponent for very large or small values: the double 1e20 is
                // written as 1E+20.
                if (const size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
                return text;
            }
        },
        arg.value());
}

bool AllZeros(std::string_view spec) { return !spec.empty() && spec.find_first_not_of('0') == std::string_view::npos; }

// At most six digits are taken, so the index cannot overflow. A space, a sign or an alignment such
// as "0,5" makes it fail, and FormatList then leaves the item as written.
bool ParseIndex(std::string_view text, size_t& index) {
    if (text.empty() || text.size() > 6) return false;
    index = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        index = index * 10 + static_cast<size_t>(c - '0');
    }
    return true;
}

}  // namespace

std::string TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '}') {
            // A doubled closing brace is written once, and a lone one is kept as it stands.
            if (pos + 1 < format.size() && format[pos + 1] == '}') ++pos;
            result += '}';
            ++pos;
            continue;
        }
        if (c != '{') {
            result += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            result += '{';
            pos += 2;
            continue;
        }
        const size_t close = format.find('}', pos);
        if (close == std::string_view::npos) {
            Log::Error("TextFormat: unclosed item in \"" + std::string(format) + "\"");
            result.append(format.substr(pos));
            break;
        }
        const std::string_view item = format.substr(pos + 1, close - pos - 1);
        const size_t colon = item.find(':');
        const std::string_view indexText = item.substr(0, colon);
        // "{0:}" also ends up with an empty spec and is written like "{0}".
        const std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        size_t index = 0;
        if (!ParseIndex(indexText, index) || index >= args.size()) {
            Log::Error("TextFormat: item {" + std::string(item) + "} has no argument in \"" + std::string(format) +
                       "\"");
            result.append(format.substr(pos, close + 1 - pos));
        } else if (spec.empty()) {
            result += General(args[index]);
        } else if (AllZeros(spec)) {
            result += WithZeros(args[index], spec.size());
        } else {
            Log::Error("TextFormat: unsupported format \"" + std::string(spec) + "\"; written plainly");
            result += General(args[index]);
        }
        pos = close + 1;
    }
    return result;
}

}  // namespace engine
