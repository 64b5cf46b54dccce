/*
 * Formats floating-point values as short decimal text, and narrows a double to float by printing
 * it and parsing the digits back as a float.
 */
#include "engine/json/FloatText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".ni") != std::string::npos) return text;  // has a fraction, or is nan/inf
    const size_t exponent = text.find('e');
    // Large values can come out as 1e+20, so the fraction goes before the exponent, giving
    // 1.0e+20.
    text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
    return text;
}

}  // namespace

std::string FloatText::Format(float value) { return Shortest(value); }
std::string FloatText::Format(double value) { return Shortest(value); }

std::optional<float> FloatText::ToFloat(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    float result = 0;
    const auto read = std::from_chars(buffer, written.ptr, result);
    // The same error covers both ends of the range, so the magnitude tells them apart: 1e-50
    // becomes zero with its sign, 1e39 gives nothing.
    if (read.ec == std::errc::result_out_of_range) {
        if (std::fabs(value) < 1.0) return std::copysign(0.0f, static_cast<float>(value));
        return std::nullopt;
    }
    if (read.ec != std::errc()) return std::nullopt;
    return result;
}

}  // namespace engine
