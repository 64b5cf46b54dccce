#pragma once

#include <tuple>

#include "engine/json/NameList.h"

// Declares a saved record's fields once, inside the class, in declaration order:
//
//   struct UserEmpty {
//       float golds = 0;
//       std::vector<int> listTimeShoterFightBoss;
//       engine::DateTime dateTimeTrial;
//       ENGINE_RECORD(golds, listTimeShoterFightBoss, dateTimeTrial);
//   };
//
// The JSON names are the member names as written. The list order is the order of the
// written fields, so keep it the declaration order. Field types: bool, integers, enums
// (as integers), float, double, std::string, engine::DateTime, other records, and
// std::vector and std::optional of any of these (an empty optional is written as null).
// engine::Json reads and writes records (engine/json/Json.h).
#define ENGINE_RECORD(...)                                                                              \
    auto EngineRecordFields() { return std::tie(__VA_ARGS__); }                                         \
    auto EngineRecordFields() const { return std::tie(__VA_ARGS__); }                                   \
    static constexpr auto EngineRecordNames() {                                                         \
        constexpr std::string_view engineList_ = #__VA_ARGS__;                                          \
        constexpr auto engineNames_ =                                                                   \
            ::engine::name_list::Split<::engine::name_list::Count(engineList_)>(engineList_);           \
        static_assert(::engine::name_list::NoneEmpty(engineNames_), "ENGINE_RECORD has an empty name"); \
        return engineNames_;                                                                            \
    }                                                                                                   \
    static_assert(true)

namespace engine {

template <class T>
concept Record = requires(T& record, const T& constRecord) {
    record.EngineRecordFields();
    constRecord.EngineRecordFields();
    T::EngineRecordNames();
};

}  // namespace engine
