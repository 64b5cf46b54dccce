/*
 * Holds each remote-configuration value as text and converts it on demand. The constructors turn
 * typed values into text, and the getters parse it afresh on every call. Empty text gives the
 * type's zero quietly; other text that does not parse is reported under the key that As attached.
 */
#include "engine/sdk/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kTrueTexts{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 6> kFalseTexts{"0", "false", "f", "no", "n", "off"};

template <class T>
bool ReadWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12abc" parses as 12 and only the
    // end check refuses it. A leading space or plus sign fails as well.
    return error == std::errc() && stop == end;
}

}  // namespace

ConfigValue::ConfigValue(bool value) : text_(value ? "true" : "false") {}

ConfigValue::ConfigValue(double value) {
    std::array<char, 32> buffer{};
    // Writes the shortest text that reads back as the same double, at most 24 characters. 2.0
    // becomes "2", which LongValue also accepts, while 0.5 does not read as a whole number.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text_.assign(buffer.data(), result.ptr);
}

ConfigValue::ConfigValue(std::string text) : text_(std::move(text)) {}

ConfigValue::ConfigValue(const char* text) : text_(text ? text : "") {}

int64_t ConfigValue::LongValue() const {
    if (text_.empty()) return 0;
    int64_t value = 0;
    if (ReadWhole(text_, value)) return value;
    ReportUnreadable("a whole number");
    return 0;
}

bool ConfigValue::BooleanValue() const {
    if (text_.empty()) return false;
    std::string lower = text_;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(kTrueTexts.begin(), kTrueTexts.end(), lower) != kTrueTexts.end()) return true;
    if (std::find(kFalseTexts.begin(), kFalseTexts.end(), lower) != kFalseTexts.end()) return false;
    ReportUnreadable("true or false");
    return false;
}

double ConfigValue::DoubleValue() const {
    if (text_.empty()) return 0;
    double value = 0;
    if (ReadWhole(text_, value)) return value;
    ReportUnreadable("a number");
    return 0;
}

// Works on a copy, so the value it is called on keeps its own key and source.
ConfigValue ConfigValue::As(std::string key, ValueSource source) const {
    ConfigValue value = *this;
    value.key_ = std::move(key);
    value.source_ = source;
    return value;
}

void ConfigValue::ReportUnreadable(const char* asWhat) const {
    Log::Error("Remote configuration value '" + key_ + "' is not " + asWhat + "; 0 is used.");
}

}  // namespace engine
