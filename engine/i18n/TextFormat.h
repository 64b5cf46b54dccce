#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of a composite format: a whole number, a float, a double or a text.
class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        FormatArg(T value) {  // NOLINT: implicit, so callers pass plain values
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<uint64_t>(value);
        }
    }
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(const char* value) : value_(std::string(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}

    const std::variant<int64_t, uint64_t, float, double, std::string>& value() const { return value_; }

private:
    std::variant<int64_t, uint64_t, float, double, std::string> value_;
};

// Composite formats as the game writes them: "{0}", "{0:0}", "{1:00}", "{0:000}",
// "{0:0}:{1:00}:{2:00}", with "{{" and "}}" for braces. A format of zeros gives at
// least that many digits; a float or double is first cut to 7 or 15 significant digits
// and then rounded half away from zero, as .NET's custom numeric formats do ("-0" never
// shows). A plain "{0}" writes a float with 7 and a double with 15 significant digits.
// A malformed item or a missing argument is logged as an error and left as written.
class TextFormat {
public:
    template <typename... Args>
    static std::string FormatComposite(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(format, list);
    }

    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);
};

}  // namespace engine
