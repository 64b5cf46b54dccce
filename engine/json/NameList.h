#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine::name_list {

// Splits the text of a macro's argument list ("gold, ids, timeTrial") into names at
// compile time, so a record or enum lists its members once.
constexpr size_t Count(std::string_view list) {
    size_t count = 1;
    for (char c : list) count += c == ',' ? 1 : 0;
    return count;
}

constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

template <size_t N>
constexpr std::array<std::string_view, N> Split(std::string_view list) {
    std::array<std::string_view, N> names{};
    size_t index = 0;
    size_t start = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        if (i == list.size() || list[i] == ',') {
            names[index++] = Trim(list.substr(start, i - start));
            start = i + 1;
        }
    }
    return names;
}

template <size_t N>
constexpr bool NoneEmpty(const std::array<std::string_view, N>& names) {
    for (auto name : names) {
        if (name.empty()) return false;
    }
    return true;
}

}  // namespace engine::name_list
