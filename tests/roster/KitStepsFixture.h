#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/roster/KitFixture.h"

// The steps some kits take in their own way, each played through the fighter's state
// machine and clips, on both sides.
class KitStepsTest : public KitTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr float kFighterX = -3;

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
};
