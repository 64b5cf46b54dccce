#pragma once

#include <string>

#include "tests/roster/DefaultsKit.h"
#include "tests/roster/KitFixture.h"

// The patterns on the tests' kit of defaults, on the side the test is run for (true: the
// player's side): the fighter at x = -3 facing its fake opponent at x = 3.
class PatternTest : public KitTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr float kFighterX = -3;
    static constexpr float kOpponentX = 3;

    template <class Kit = BaseController>
    Kit* SpawnDefaults() {
        return dynamic_cast<Kit*>(
            SpawnTestKit<PlayerDefaultsKit, NpcDefaultsKit>(DefaultsKit, GetParam(), kFighterX, kOpponentX));
    }
    bool& RangeFlag() { return dynamic_cast<KitState&>(*fighter).RangeFlag(RangeSlot::Skill2); }
    engine::GameObject* Box() { return dynamic_cast<KitState&>(*fighter).HitBox(RangeSlot::Skill2); }
    const std::string& TargetTag() const { return GetParam() ? ObjTag::Enemy : ObjTag::Player; }

    // Requests the skill and steps into its release state, the charge over.
    void ChargeToRelease(const char* parameter, const char* release) {
        Request(parameter);
        ASSERT_TRUE(StepToState(release, 200)) << parameter;
    }
    // Steps until a teleport or a dash has moved the fighter.
    void StepToJump() {
        const engine::Vector3 from = fighter->transform->position();
        ASSERT_TRUE(StepUntil([this, from] { return !(fighter->transform->position() == from); }, 60));
    }
    // Steps until this much real time has passed since `since` (unscaled microseconds).
    void StepToRealTime(int64_t since, double seconds) {
        const int64_t end = since + engine::SecondsToMicros(seconds);
        StepUntil([end] { return engine::Time::unscaledMicros() >= end; });
    }
};
