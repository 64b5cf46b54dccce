#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "roster/kit/KitDefinition.h"

// The hit trigger of a box that lands its skill's one hit itself instead of setting a range
// flag: the first collider that enters the box makes the kit land the hit (Hit, a method of
// the kit), at once, and then the box switches itself off. Like every hit trigger it tests
// no tag: the box's physics layer decides what can reach it. `player` is the kit class of
// its own side, set by the template; kSlot names the box it sits on (KitTemplate::AddTrigger).
template <class Kit, RangeSlot S, auto Hit>
class HitLandingTriggerOf : public engine::Component {
public:
    static constexpr RangeSlot kSlot = S;
    Kit* player = nullptr;

    void OnTriggerEnter2D(engine::Collider2D*) override {
        if (!player) {
            engine::Log::Error("Hit trigger on \"" + gameObject->name +
                               "\": no kit to land the hit; the box stays as it is");
            return;
        }
        (player->*Hit)();
        gameObject->SetActive(false);
    }
};
