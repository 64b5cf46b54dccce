#include <string>

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/roster/PatternFixture.h"

class TeleportTest : public PatternTest {
protected:
    // Charges the ultimate and steps into its release up to the teleport's start (its blink),
    // returning the real time of the start.
    int64_t StepToTeleportStart() {
        int64_t startedAt = -1;
        onService = [&startedAt](const std::string& what) {
            if (what == "take:BlinkEffect" && startedAt < 0) startedAt = engine::Time::unscaledMicros();
        };
        ChargeToRelease("Ultimate", "Ultimate");
        EXPECT_TRUE(StepUntil([&startedAt] { return startedAt >= 0; }, 30));
        onService = nullptr;
        return startedAt;
    }
};

// The fighter lands 1 unit (the default) short of the opponent, on the line from where it
// stands, both read when the real-time wait ends (the game's clock stopped meanwhile does
// not hold it); standing on the opponent, it lands exactly there.
TEST_P(TeleportTest, LandsOneShortOfTheTargetReadAfterTheWait) {
    struct Case {
        const char* name;
        engine::Vector3 fighterDuringWait;
        engine::Vector3 targetDuringWait;
        bool onTarget;
    };
    const float floor = Floor();
    const Case cases[] = {
        {"both moved", {-2, floor, 0}, {1.5f, floor + 2, 0}, false},
        {"target on the fighter", {-2, floor, 0}, {-2, floor, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SpawnDefaults();
        const int64_t start = StepToTeleportStart();
        fighter->transform->SetPosition(c.fighterDuringWait);
        PlaceOpponent(c.targetDuringWait);
        engine::Time::SetTimeScale(0);
        StepToRealTime(start, 0.15);
        EXPECT_EQ(fighter->transform->position(), c.fighterDuringWait);
        StepToRealTime(start, 0.22);
        engine::Time::SetTimeScale(1);
        const engine::Vector3 landed = fighter->transform->position();
        if (c.onTarget) {
            EXPECT_EQ(landed, c.targetDuringWait);
        } else {
            const engine::Vector3 line = (c.targetDuringWait - c.fighterDuringWait).normalized();
            const engine::Vector3 expected = c.targetDuringWait - line * 1.0f;
            EXPECT_NEAR(landed.x, expected.x, 1e-4f);
            EXPECT_NEAR(landed.y, expected.y, 1e-4f);
            EXPECT_NEAR(engine::Vector3::Distance(landed, c.targetDuringWait), 1.0f, 1e-4f);
        }
    }
}

// The teleport freezes the opponent for the strike; the fighter's skill state lets it go
// when it ends, hits landed or not, unless the opponent is in its own hit reaction,
// charging, knocked out or the winner: then what holds it decides.
TEST_P(TeleportTest, FreezeIsReleasedWhenTheSkillStateEndsUnlessSomethingElseHoldsTheOpponent) {
    struct Case {
        const char* name;
        void (*hold)(FakeOpponent&);
        bool released;
    };
    const Case cases[] = {
        {"free", [](FakeOpponent&) {}, true},
        {"in a hit reaction", [](FakeOpponent& o) { o.isHitting = true; }, false},
        {"charging", [](FakeOpponent& o) { o.StartCharging(); }, false},
        {"knocked out", [](FakeOpponent& o) { o.isDead = true; }, false},
        {"the winner", [](FakeOpponent& o) { o.isWinGame = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SpawnDefaults();
        StepToTeleportStart();
        EXPECT_TRUE(opponent->isFreezeeControll);
        c.hold(*opponent);
        StepToJump();
        PlaceOpponentX(9);                                             // out of the strike's reach: its hits miss
        StepUntil([this] { return Taken("BlinkEffect") == 2; }, 120);  // the end's blink
        EXPECT_TRUE(opponent->isFreezeeControll) << "released before the skill's end";
        ASSERT_TRUE(StepToState("Idle", 120));
        EXPECT_EQ(opponent->isFreezeeControll, !c.released);
        EXPECT_TRUE(opponent->hits.empty());
    }
}

// The aura and the marker the teleport hid come back with its end event, and, when a hit
// cuts the release short before that event, when the skill's state ends.
TEST_P(TeleportTest, AuraAndMarkerComeBackWhenTheReleaseIsCutShort) {
    for (bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "played out");
        Restart();
        SpawnDefaults();
        fighter->isTransformMode = true;
        fighter->parAwakening->Play();
        fighter->isSamePlayer = true;
        fighter->arrow->SetActive(true);
        StepToTeleportStart();
        Step();
        EXPECT_FALSE(fighter->parAwakening->isEmitting());
        EXPECT_FALSE(fighter->arrow->activeSelf());
        if (cutShort) {
            fighter->GetHit(10, false, false, 0.3f, true);
            ASSERT_TRUE(StepToState("Hit", 5));
        } else {
            ASSERT_TRUE(StepToState("Idle", 120));
        }
        EXPECT_TRUE(fighter->parAwakening->isEmitting());
        EXPECT_TRUE(fighter->arrow->activeSelf());
    }
}

// The second pair of teleport events runs the kit's second strike, the first pair its first.
TEST_P(TeleportTest, EachPairOfEventsRunsItsOwnStrike) {
    SpawnDefaults();
    ChargeToRelease("Ultimate", "Ultimate");
    Pause();
    struct Case {
        const char* start;
        const char* stop;
        float distance;
    };
    for (const Case& c : {Case{"StartTele2", "StopTele2", DefaultsClip::kSecondTeleportDistance},
                          Case{"StartTele", "StopTele", 1.0f}}) {
        SCOPED_TRACE(c.start);
        fighter->transform->SetPosition({kFighterX, Floor(), 0});
        Step();
        takes.clear();
        Fire(c.start);
        StepSeconds(0.25);
        EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), fighter->savePosTarget), c.distance,
                    1e-4f);
        Fire(c.stop);
        EXPECT_EQ(Taken("BlinkEffect"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, TeleportTest, ::testing::Bool(), SideName);
