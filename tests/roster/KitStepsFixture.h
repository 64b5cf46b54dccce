#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "roster/kit/KitState.h"
#include "tests/roster/KitFixture.h"

// The steps some kits take in their own way, each played through the fighter's state
// machine and clips, on both sides.
class KitStepsTest : public KitTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr float kFighterX = -3;
    static constexpr float kFarX = 9;  // beyond the reach of a box armed at the fighter's start

    bool PlayerSide() const { return GetParam(); }
    // Whether the fighter is the side's class of the kit.
    template <class PlayerKit, class NpcKit>
    bool IsKit() const {
        return PlayerSide() ? dynamic_cast<PlayerKit*>(fighter) != nullptr : dynamic_cast<NpcKit*>(fighter) != nullptr;
    }
    // Both sides' classes of a kit show the same fields; this calls fn with the side's one
    // (the test has made sure with IsKit that it is one of them).
    template <class PlayerKit, class NpcKit, class Fn>
    auto With(Fn&& fn) {
        if (auto* player = dynamic_cast<PlayerKit*>(fighter)) return fn(*player);
        return fn(*dynamic_cast<NpcKit*>(fighter));
    }
    bool Voiced(const std::string& clip) const {
        const std::vector<std::string> voice = Voice();
        return std::find(voice.begin(), voice.end(), clip) != voice.end();
    }
    bool Heard(const std::string& clip) const {
        return std::find(soundsFX.begin(), soundsFX.end(), clip) != soundsFX.end();
    }
    void Release(const char* parameter) {
        Request(parameter);
        ASSERT_TRUE(StepToState(parameter, 200)) << parameter;
    }
    KitState& Kit() { return dynamic_cast<KitState&>(*fighter); }
};

// The kit the box's trigger of the side tells, or null when the box carries no such trigger.
template <class PlayerTrigger, class NpcTrigger>
KitState* Told(engine::GameObject& box, bool playerSide) {
    if (playerSide) {
        auto* trigger = box.GetComponent<PlayerTrigger>();
        return trigger ? trigger->player : nullptr;
    }
    auto* trigger = box.GetComponent<NpcTrigger>();
    return trigger ? trigger->player : nullptr;
}
