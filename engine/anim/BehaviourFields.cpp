/*
 * Copies stored values into a behaviour's own fields, checking the type held against the type of
 * the field. Each Read looks the name up through Find, returns quietly if there is none, and
 * reports a wrong type through Mismatch without touching the field, so defaults must be set before
 * reading.
 */
#include "engine/anim/BehaviourFields.h"

#include "engine/core/Log.h"

namespace engine {

const BehaviourFields::Value* BehaviourFields::Find(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void BehaviourFields::Mismatch(std::string_view name, const char* expected) const {
    Log::Error(context_ + ": field \"" + std::string(name) + "\" must be " + expected + "; the default is kept");
}

void BehaviourFields::Read(std::string_view name, bool& field) const {
    const Value* value = Find(name);
    if (!value) return;
    // get_if matches the exact alternative, so a stored 1 does not read as true.
    if (auto p = std::get_if<bool>(value)) {
        field = *p;
    } else {
        Mismatch(name, "true or false");
    }
}

void BehaviourFields::Read(std::string_view name, int& field) const {
    const Value* value = Find(name);
    if (!value) return;
    if (auto p = std::get_if<int>(value)) {
        field = *p;
    } else {
        Mismatch(name, "a whole number");
    }
}

void BehaviourFields::Read(std::string_view name, float& field) const {
    const Value* value = Find(name);
    if (!value) return;
    if (auto p = std::get_if<float>(value)) {
        // The only conversion made: a stored 2 becomes 2.0f, while a stored 2.0f is refused by the
        // int overload.
        field = *p;
    } else if (auto i = std::get_if<int>(value)) {
        field = static_cast<float>(*i);
    } else {
        Mismatch(name, "a number");
    }
}

void BehaviourFields::Read(std::string_view name, std::string& field) const {
    const Value* value = Find(name);
    if (!value) return;
    if (auto p = std::get_if<std::string>(value)) {
        field = *p;
    } else {
        Mismatch(name, "a string");
    }
}

}  // namespace engine
