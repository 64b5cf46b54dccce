#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "roster/01_25/Mekron18.h"
#include "roster/01_25/Mekron21.h"
#include "tests/roster/KitFixture.h"

// The steps kits 13 and 14 take in their own way, played through the fighter's state machine
// and clips, on both sides.
class MekronStepsTest : public KitTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr float kFighterX = -3;
    static constexpr float kOpponentX = 3;

    bool PlayerSide() const { return GetParam(); }
    void Release(const char* parameter) {
        Request(parameter);
        ASSERT_TRUE(StepToState(parameter, 200)) << parameter;
    }
    int Voiced(const std::string& clip) const {
        const std::vector<std::string> voice = Voice();
        return static_cast<int>(std::count(voice.begin(), voice.end(), clip));
    }
    bool Heard(const std::string& clip) const {
        return std::find(soundsFX.begin(), soundsFX.end(), clip) != soundsFX.end();
    }
    static void ExpectAt(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    }
};

// Kit 13's ultimate ends with a second jump: an opponent that has moved during the hits (as a
// push knocks it back) is followed, the fighter lands 1 short of where it stands now, and the
// closing blink shows there. The other skill's teleport ends where it landed.
TEST_P(MekronStepsTest, Mekron18UltimateEndJumpsAfterTheOpponent) {
    struct Case {
        const char* skill;
        bool jumpsAgain;
    };
    for (const Case& c : {Case{"Ultimate", true}, Case{"AnotherSkill", false}}) {
        SCOPED_TRACE(c.skill);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), 17, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE(PlayerSide() ? dynamic_cast<Player13Mekron18*>(fighter) != nullptr
                                 : dynamic_cast<Npc13Mekron18*>(fighter) != nullptr);
        Release(c.skill);
        const engine::Vector3 start = fighter->transform->position();
        ASSERT_TRUE(StepUntil([this, start] { return !(fighter->transform->position() == start); }, 60));
        const engine::Vector3 landed = fighter->transform->position();
        ExpectAt(landed, {kOpponentX - 1, Floor(), 0}, "the teleport lands 1 short");
        if (c.jumpsAgain) {
            ASSERT_TRUE(StepUntil([this] { return !opponent->hits.empty(); }, 60)) << "the ultimate's hits land";
        }
        const engine::Vector3 knockedTo{kOpponentX + 3.5f, Floor() + 0.5f, 0};
        PlaceOpponent(knockedTo);
        ASSERT_TRUE(StepUntil([this] { return Taken("BlinkEffect") == 2; }, 120)) << "the end's blink";
        const engine::Vector3 end = fighter->transform->position();
        const engine::Vector3 expected = c.jumpsAgain ? knockedTo - (knockedTo - landed).normalized() * 1.0f : landed;
        ExpectAt(end, expected, "the fighter after the end");
        ExpectAt(LastTake("BlinkEffect")->copy->transform->position(), expected, "the closing blink");
        EXPECT_EQ(Voiced("teleport"), 2) << "the start and the end sound on the fighter's own source";
    }
}

// Kit 14's dash takes real time: a pause that stops the game's clock right after it starts
// does not hold it, and it ends 2 short of where the opponent stood when it began, though
// the opponent moves meanwhile. It stops the opponent's slide whatever the opponent is doing.
TEST_P(MekronStepsTest, Mekron21DashGoesOnThroughAPause) {
    ASSERT_NE(SpawnFight(PlayerSide(), 19, kFighterX, kOpponentX), nullptr);
    ASSERT_TRUE(PlayerSide() ? dynamic_cast<Player14Mekron21*>(fighter) != nullptr
                             : dynamic_cast<Npc14Mekron21*>(fighter) != nullptr);
    Release("AnotherSkill");
    opponent->Slide();
    ASSERT_FALSE(opponent->isHitting);
    ASSERT_FALSE(opponent->isFreezeeControll);
    const engine::Vector3 start = fighter->transform->position();
    ASSERT_TRUE(StepUntil([this] { return Heard("teleport"); }, 60)) << "the dash's sound";
    EXPECT_TRUE(opponent->Stopped()) << "a free opponent's slide is stopped too";
    const engine::Vector3 target{kOpponentX, Floor(), 0};
    const engine::Vector3 end = target - (target - start).normalized() * 2.0f;

    engine::Time::SetTimeScale(0);
    const engine::Vector3 paused = fighter->transform->position();
    PlaceOpponentX(0.5f);
    StepSeconds(0.1);
    EXPECT_GT(fighter->transform->position().x, paused.x) << "the dash moves on while the clock stands still";
    StepSeconds(0.3);
    ExpectAt(fighter->transform->position(), end, "the dash's end");
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(BothSides, MekronStepsTest, ::testing::Bool(), SideName);
