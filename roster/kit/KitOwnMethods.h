#pragma once

#include "engine/core/MethodTable.h"

// In the source of a named kit class whose own steps answer some clip events (declared with
// ENGINE_METHODS()): the definition's events, with the listed methods of the class over them.
// A method named like one of the definition's events takes that event's place.
//   KIT_DEFINE_METHODS_WITH(Player59Kastor, Kastor59Kit(), ::engine::Method("Skill3", &Player59Kastor::Skill3))
#define KIT_DEFINE_METHODS_WITH(Class, Definition, ...)                            \
    const ::engine::MethodTable& Class::StaticMethods() {                          \
        static const ::engine::MethodTable events = Class::EventTable(Definition); \
        static const ::engine::MethodTable table(&events, {__VA_ARGS__});          \
        return table;                                                              \
    }                                                                              \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }
