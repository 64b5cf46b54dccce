#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/roster/PatternFixture.h"

namespace {

const std::string kHitEffect = "Tamrel_Skill2Effect1";
const std::string kPushEffect = "Tamrel_Skill2Effect2";
constexpr float kOutOfReach = 7.5f;  // beyond the box wherever the teleport puts the fighter

}  // namespace

class HitEventTest : public PatternTest {
protected:
    void ExpectHit(size_t index, float dmg, bool push) {
        ASSERT_GT(opponent->hits.size(), index);
        const FakeOpponent::Hit& hit = opponent->hits[index];
        EXPECT_FLOAT_EQ(hit.dmg, dmg);
        EXPECT_FALSE(hit.isKnockBack);
        EXPECT_EQ(hit.isPush, push);
        EXPECT_FLOAT_EQ(hit.timeLoopHit, 1);
        EXPECT_TRUE(hit.isHitByCombo);
    }
};

// Before the skill's box has met the opponent a guarded hit shows nothing and deals
// nothing; the first contact arms every later hit of the release wherever the opponent
// goes; the next charge exit clears the flag again before any hit can read it.
TEST_P(HitEventTest, GuardedHitsLandOnlyFromTheBoxsFirstContactToTheNextCharge) {
    using namespace DefaultsClip;
    SpawnDefaults();
    const float share = kUltimatePercent / 11;
    ChargeToRelease("Ultimate", "Ultimate");
    const int64_t release = engine::Time::unscaledMicros();
    StepToJump();
    PlaceOpponentX(kOutOfReach);
    StepToRealTime(release, kFirstHit + 0.05);
    EXPECT_TRUE(opponent->hits.empty());
    EXPECT_EQ(Taken(kHitEffect), 0);
    EXPECT_FALSE(RangeFlag());
    ASSERT_TRUE(Box()->activeSelf());

    PlaceOpponent(Middle(*Box()));
    StepToRealTime(release, kSecondHit + 0.05);
    EXPECT_TRUE(RangeFlag());
    EXPECT_FALSE(Box()->activeSelf());
    ASSERT_EQ(opponent->hits.size(), 1u);
    ExpectHit(0, share, false);
    EXPECT_EQ(Taken(kHitEffect), 1);

    PlaceOpponentX(kOutOfReach);
    StepToRealTime(release, kPushHit + 0.05);
    ASSERT_EQ(opponent->hits.size(), 2u);
    ExpectHit(1, share, true);
    EXPECT_EQ(Taken(kPushEffect), 1);
    ASSERT_TRUE(StepToState("Idle", 120));

    // The next use: the flag is clear and the box shown as the release begins.
    ChargeToRelease("Ultimate", "Ultimate");
    const int64_t second = engine::Time::unscaledMicros();
    EXPECT_FALSE(RangeFlag());
    EXPECT_TRUE(Box()->activeSelf());
    StepToJump();
    PlaceOpponentX(fighter->transform->position().x - 4);  // behind the fighter, out of the box
    StepToRealTime(second, kPushHit + 0.05);
    EXPECT_EQ(opponent->hits.size(), 2u);
}

// A box nothing touched during its skill goes when the skill's state ends, so a contact
// after the skill arms nothing.
TEST_P(HitEventTest, BoxIsDisarmedWhenTheSkillStateEnds) {
    SpawnDefaults();
    ChargeToRelease("Ultimate", "Ultimate");
    StepToJump();
    PlaceOpponentX(kOutOfReach);
    Step();
    const engine::Vector3 reach = Middle(*Box());
    ASSERT_TRUE(StepToState("Idle", 120));
    EXPECT_FALSE(Box()->activeSelf());
    PlaceOpponent(reach);
    Step(6);
    EXPECT_FALSE(RangeFlag());
    EXPECT_TRUE(opponent->hits.empty());
}

// Scatter points are spread evenly over the disc of the default radius 0.3 round the
// opponent: none farther, some by the rim, and about a quarter within half the radius (as
// many as the inner disc's share of the area).
TEST_P(HitEventTest, ScatterFillsTheDiscOfItsRadius) {
    SpawnDefaults();
    ChargeToRelease("Ultimate", "Ultimate");
    Pause();
    PlaceOpponent(Middle(*Box()));
    ASSERT_TRUE(StepUntil([this] { return RangeFlag(); }, 10));
    takes.clear();
    const engine::Vector3 target = fighter->savePosTarget;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) Fire("DmgToTarget");
    ASSERT_EQ(takes.size(), static_cast<size_t>(kDraws));
    float farthest = 0;
    int inner = 0;
    for (const Take& take : takes) {
        const engine::Vector3 offset = take.copy->transform->position() - target;
        EXPECT_EQ(offset.z, 0);
        const float d = offset.magnitude();
        farthest = std::max(farthest, d);
        inner += d <= 0.15f ? 1 : 0;
    }
    EXPECT_LE(farthest, 0.3f + 1e-5f);
    EXPECT_GT(farthest, 0.29f);
    EXPECT_GT(inner, kDraws * 0.17);
    EXPECT_LT(inner, kDraws * 0.33);
}

// The box reaches ahead of the fighter whichever way it faces: from the right of its
// opponent, the teleport's hits land as they do from the left.
TEST_P(HitEventTest, BoxReachesAheadFacingEitherWay) {
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "from the left" : "from the right");
        Restart();
        SpawnTestKit<PlayerDefaultsKit, NpcDefaultsKit>(DefaultsKit, GetParam(), 3 * side, -3 * side);
        ChargeToRelease("Ultimate", "Ultimate");
        ASSERT_TRUE(StepToState("Idle", 120));
        EXPECT_EQ(opponent->hits.size(), 3u);
        EXPECT_NEAR(fighter->transform->position().x, -2 * side, 1e-4f);
    }
}

// The damage is worked out at each hit: a boost that comes between two hits of one
// release changes the later one.
TEST_P(HitEventTest, DamageIsWorkedOutAtEachHit) {
    SpawnDefaults();
    ChargeToRelease("Ultimate", "Ultimate");
    Pause();
    PlaceOpponent(Middle(*Box()));
    ASSERT_TRUE(StepUntil([this] { return RangeFlag(); }, 10));
    Fire("DmgToTarget");
    fighter->inCreasedmgAtk = 1.4f;
    Fire("DmgToTarget");
    ASSERT_EQ(opponent->hits.size(), 2u);
    EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kUltimatePercent / 11);
    EXPECT_FLOAT_EQ(opponent->hits[1].dmg, 1.4f * kUltimatePercent / 11);
}

// A step whose key the pool has no copy of is skipped, with the fault logged, and the rest
// of the skill goes on.
TEST_P(HitEventTest, MissingPooledCopySkipsItsStepWithALoggedError) {
    struct Case {
        const char* key;
        const char* parameter;
        const char* release;
    };
    const Case cases[] = {
        {"Tamrel_Skill2Effect1", "Ultimate", "Ultimate"},
        {"BlinkEffect", "Ultimate", "Ultimate"},
        {"TestBurst", "AnotherSkill", "AnotherSkill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Restart();
        SpawnDefaults();
        missingKeys = {c.key};
        enginetest::LogCapture log;
        ChargeToRelease(c.parameter, c.release);
        ASSERT_TRUE(StepToState("Idle", 120));
        EXPECT_TRUE(log.Contains(c.key)) << log.All();
        const std::string key = c.key;
        if (key == "Tamrel_Skill2Effect1") {
            // Both plain hits skipped, the pushing one landed.
            ASSERT_EQ(opponent->hits.size(), 1u);
            EXPECT_TRUE(opponent->hits[0].isPush);
        } else if (key == "BlinkEffect") {
            EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), fighter->savePosTarget), 1, 1e-4f);
            EXPECT_EQ(opponent->hits.size(), 3u);
        } else {
            EXPECT_EQ(fighter->objSkillOrvane.get(), nullptr);
            EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), fighter->savePosTarget), 1, 1e-4f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, HitEventTest, ::testing::Bool(), SideName);
