#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "roster/26_51/Marlo37.h"
#include "roster/26_51/Marlo38.h"
#include "tests/roster/KitStepsFixture.h"

// Kits 37 and 38 (ids 51 and 52): the other skill's one hit, landed by its box; kit 37's
// ultimate box armed as the charge starts; and every box that met nothing put away when its
// skill's state ends.

namespace {

constexpr int kMarlo37 = 51;
constexpr int kMarlo38 = 52;

class MarloStepsTest : public KitStepsTest {
protected:
    static constexpr float kFarX = 9;   // beyond every box's reach from the fighter
    static constexpr float kNearX = 2;  // within the ultimate's box once the teleport lands

    KitState& Slots() { return dynamic_cast<KitState&>(*fighter); }
    bool IsMarlo() const { return IsKit<Player37Marlo, Npc37Marlo>() || IsKit<Player38Marlo, Npc38Marlo>(); }

    // Steps until the fighter is back in its stance, the opponent kept out of every box's
    // reach all the way: it steps away whenever the fighter moves.
    bool StepToIdleEvading() {
        return StepUntil(
            [this] {
                PlaceOpponentX(fighter->transform->position().x + 8);
                return State() == "Idle" && !fighter->isUsingSkill;
            },
            400);
    }
};

// The other skill's box lands the skill's one hit at its first contact, whatever the clip is
// doing: the whole other-skill damage, pushing, its effect exactly on where the fighter last
// saw the opponent (kit 37's turned along the line from the fighter to there, kit 38's not
// turned). The box then goes off, so that the opponent's coming back lands nothing more.
TEST_P(MarloStepsTest, TheOtherSkillsBoxLandsOneWholePushingHitAtItsFirstContact) {
    struct Case {
        int id;
        const char* key;
        bool turned;
    };
    for (const Case& c :
         {Case{kMarlo37, "Marlo37_Skill3Effect", true}, Case{kMarlo38, "Marlo38_Skill3Effect", false}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kFarX), nullptr);
        ASSERT_TRUE(IsMarlo());
        Release("AnotherSkill");
        Pause();
        engine::GameObject* box = Slots().HitBox(RangeSlot::Skill3);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->activeSelf()) << "the charge exit arms it";
        // Seen above the box first, so that the hit's aim has a rise to show.
        const engine::Vector3 inBox = Middle(*box);
        PlaceOpponent(inBox + engine::Vector3(0, 3, 0));
        Step(5);
        EXPECT_TRUE(opponent->hits.empty()) << "nothing met the box yet";
        engine::Vector3 seenAt{};
        engine::Vector3 fighterAt{};
        onService = [&](const std::string& what) {
            if (what != std::string("take:") + c.key) return;
            seenAt = fighter->savePosTarget;
            fighterAt = fighter->transform->position();
        };
        PlaceOpponent(inBox);
        ASSERT_TRUE(StepUntil([this] { return !opponent->hits.empty(); }, 10));
        ASSERT_EQ(opponent->hits.size(), 1u);
        const FakeOpponent::Hit& hit = opponent->hits.front();
        EXPECT_FLOAT_EQ(hit.dmg, kOtherSkillPercent);
        EXPECT_FALSE(hit.isKnockBack);
        EXPECT_TRUE(hit.isPush);
        EXPECT_FLOAT_EQ(hit.timeLoopHit, 1);
        EXPECT_TRUE(hit.isHitByCombo);
        EXPECT_FALSE(box->activeSelf()) << "the box goes off at its first contact";
        ASSERT_EQ(TakenKeys(), std::vector<std::string>{c.key});
        const engine::GameObject* effect = LastTake(c.key)->copy;
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_EQ(effect->transform->position(), seenAt);
        const engine::Vector3 aim = (seenAt - fighterAt).normalized();
        const float angle = c.turned ? engine::Mathf::Atan2Deg(aim.y, aim.x) : 0.0f;
        EXPECT_GT(std::abs(engine::Mathf::Atan2Deg(aim.y, aim.x)), 5) << "an aim that shows a turn";
        EXPECT_NEAR(effect->transform->eulerAngles().z, angle, 1e-3f);

        // Out and in again while the release still plays: the box is spent.
        PlaceOpponentX(kFarX);
        Step(3);
        PlaceOpponent(inBox);
        Step(5);
        EXPECT_EQ(opponent->hits.size(), 1u);
        Resume();
        ASSERT_TRUE(StepToState("Idle", 200));
    }
}

// Kit 37 arms its ultimate's box as the charge starts, clearing the flag a former use left
// set, and arms it again at the charge exit; kit 38 arms its box at the exit only.
TEST_P(MarloStepsTest, Kit37ArmsItsUltimatesBoxAsTheChargeStarts) {
    struct Case {
        int id;
        bool armedInCharge;
    };
    for (const Case& c : {Case{kMarlo37, true}, Case{kMarlo38, false}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kNearX), nullptr);
        ASSERT_TRUE(IsMarlo());
        // A first ultimate whose box met the opponent: its flag stays set after the skill.
        Release("Ultimate");
        ASSERT_TRUE(StepToState("Idle", 300));
        ASSERT_TRUE(Slots().RangeFlag(RangeSlot::Skill2));
        ASSERT_FALSE(opponent->hits.empty());
        engine::GameObject* box = Slots().HitBox(RangeSlot::Skill2);
        ASSERT_FALSE(box->activeSelf());

        PlaceOpponentX(kFarX);
        Step();
        Request("Ultimate");
        ASSERT_TRUE(StepToState("InitUltimate", 3));
        EXPECT_EQ(box->activeSelf(), c.armedInCharge) << "in the charge";
        EXPECT_EQ(Slots().RangeFlag(RangeSlot::Skill2), !c.armedInCharge) << "in the charge";
        ASSERT_TRUE(StepToState("Ultimate", 200));
        EXPECT_TRUE(box->activeSelf()) << "after the charge exit";
        EXPECT_FALSE(Slots().RangeFlag(RangeSlot::Skill2)) << "after the charge exit";
    }
}

// A box that met nothing in its skill goes off when the skill's state ends, both skills'
// boxes of both kits: the opponent stepping in afterwards sets no flag and takes no hit.
TEST_P(MarloStepsTest, ABoxThatMetNothingGoesOffWhenItsSkillEnds) {
    struct Case {
        int id;
        const char* skill;
        RangeSlot box;
    };
    for (const Case& c :
         {Case{kMarlo37, "Ultimate", RangeSlot::Skill2}, Case{kMarlo37, "AnotherSkill", RangeSlot::Skill3},
          Case{kMarlo38, "Ultimate", RangeSlot::Skill2}, Case{kMarlo38, "AnotherSkill", RangeSlot::Skill3}}) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.skill);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kFarX), nullptr);
        ASSERT_TRUE(IsMarlo());
        engine::GameObject* box = Slots().HitBox(c.box);
        Release(c.skill);
        EXPECT_TRUE(box->activeSelf()) << "armed at the charge exit";
        ASSERT_TRUE(StepToIdleEvading());
        EXPECT_TRUE(opponent->hits.empty());
        EXPECT_FALSE(box->activeSelf()) << "put away with the skill's state";

        PlaceOpponent(Middle(*box));
        Step(5);
        EXPECT_TRUE(opponent->hits.empty());
        EXPECT_FALSE(Slots().RangeFlag(c.box));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, MarloStepsTest, ::testing::Bool(), SideName);

}  // namespace
