#pragma once

#include <charconv>
#include <string>

// Goal amounts as the rows print them: plain numbers, whole numbers without decimals
// ("1/3"), others in their shortest form ("2.5").
inline std::string PlainNumber(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}
