#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/json/NameList.h"

// Gives an enum's members their names as texts, listed once after the enum, in the
// enum's own namespace:
//
//   enum class EffectEnum { HitSmall, HitBig };
//   ENGINE_ENUM_NAMES(EffectEnum, HitSmall, HitBig);
//
//   engine::EnumNames<EffectEnum>::Name(EffectEnum::HitBig)   // "HitBig"
//   engine::EnumNames<EffectEnum>::Parse("HitSmall")          // EffectEnum::HitSmall
//
// Records still write enums as integers; names are for keys and tags.
#define ENGINE_ENUM_NAMES(Enum, ...)                                                            \
    constexpr auto EngineEnumNameTable(Enum) {                                                  \
        using enum Enum;                                                                        \
        constexpr std::string_view engineList_ = #__VA_ARGS__;                                  \
        constexpr auto engineNames_ =                                                           \
            ::engine::name_list::Split<::engine::name_list::Count(engineList_)>(engineList_);   \
        return ::engine::EnumNameTable<Enum, engineNames_.size()>{{__VA_ARGS__}, engineNames_}; \
    }                                                                                           \
    static_assert(true)

namespace engine {

template <class E, size_t N>
struct EnumNameTable {
    std::array<E, N> values;
    std::array<std::string_view, N> names;
};

template <class E>
class EnumNames {
public:
    // Empty for a value the table does not name.
    static constexpr std::string_view Name(E value) {
        for (size_t i = 0; i < table.values.size(); ++i) {
            if (table.values[i] == value) return table.names[i];
        }
        return {};
    }

    static constexpr std::optional<E> Parse(std::string_view name) {
        for (size_t i = 0; i < table.names.size(); ++i) {
            if (table.names[i] == name) return table.values[i];
        }
        return std::nullopt;
    }

private:
    static constexpr auto table = EngineEnumNameTable(E{});
};

}  // namespace engine
