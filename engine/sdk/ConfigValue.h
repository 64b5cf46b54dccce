#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace engine {

// Where a remote-configuration value came from: nowhere (the key is unknown), the game's
// defaults, or the server's activated values.
enum class ValueSource { Static, Default, Remote };

// One remote-configuration value, kept as the text the service holds and read as the type
// the caller asks for. Text that does not read as that type logs an error naming the key
// (never the text, which may be a secret such as a gift code) and gives the type's zero.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(bool value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) ConfigValue(T value) : text_(std::to_string(value)) {}
    ConfigValue(double value);
    ConfigValue(std::string text);
    ConfigValue(const char* text);

    int64_t LongValue() const;
    bool BooleanValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource source() const { return source_; }

    // The service's side: this value as read for a key from a source.
    ConfigValue As(std::string key, ValueSource source) const;

private:
    void ReportUnreadable(const char* asWhat) const;

    std::string text_;
    std::string key_;
    ValueSource source_ = ValueSource::Static;
};

}  // namespace engine
