#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/tween/LerpValue.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Starts a tween of one value of an object, read by get(object) and written by
// set(object, value). The object is the tween's target, so the tween ends when it is
// destroyed, before get or set could touch it. A null object logs an error and gives an
// inactive handle.
template <class T, class Target, class Get, class Set>
Tween TweenMember(std::string_view what, Target* target, T end, float duration, bool relative, Get get, Set set) {
    if (!target) {
        Log::Error(std::string(what) + ": no target to tween");
        return {};
    }
    auto getter = [target, get] { return get(*target); };
    auto setter = [target, set](T v) { set(*target, v); };
    return Tweens::Emplace<LerpValue<T, decltype(getter), decltype(setter)>>(duration, target, getter, setter, end,
                                                                             relative);
}

}  // namespace engine
