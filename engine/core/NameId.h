#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A name with its hash, for lookups in a NameTable. Built from a string literal, as the
// game's calls pass their button and parameter names, the hash is computed by the
// compiler; from any other text it is computed at the call, without allocating. A NameId
// only views its text: it lives for the call it is passed to.
class NameId {
public:
    template <std::size_t N>
    consteval NameId(const char (&text)[N]) : text_(text, N - 1), hash_(Hash(text_)) {}  // NOLINT
    template <class Pointer>
    requires std::same_as<Pointer, const char*> || std::same_as<Pointer, char*> NameId(Pointer text)
        : NameId(std::string_view(text)) {}                                      // NOLINT
    NameId(const std::string& text) : NameId(std::string_view(text)) {}          // NOLINT
    constexpr NameId(std::string_view text) : text_(text), hash_(Hash(text)) {}  // NOLINT

    constexpr std::string_view text() const { return text_; }
    constexpr uint32_t hash() const { return hash_; }

    // 32-bit FNV-1a.
    static constexpr uint32_t Hash(std::string_view text) {
        uint32_t hash = 2166136261u;
        for (char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return hash;
    }

private:
    std::string_view text_;
    uint32_t hash_;
};

}  // namespace engine
