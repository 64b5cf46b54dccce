#include <optional>
#include <string>
#include <vector>

#include "roster/52_62/Brannoc54.h"
#include "roster/52_62/Slivver55.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kits 54 (ids 75 and 76) and 55 (ids 77 and 78): the table of their values on both sides
// (kit 55's ultimate hit scattered over the whole unit disc among them), both sides playing
// one fight, kit 54's standing shot, and kit 55's teleport landing by the fighter's height
// and its ultimate hits' damage fixed at the charge exit.

namespace {

using namespace kit_table;

KitRow Brannoc54(int id) {
    return {"Brannoc54",
            id,
            {1.2f, 1.0f, true, false},
            {0.8f, 1.0f, false, true},
            {{"DmgToTarget", O, kOther, 1.0f / 3, false, 1, "Brannoc_Skill3_1Effect", std::nullopt, RangeSlot::Skill3},
             {"DmgToTargetPush", O, kOther, 1.0f / 3, true, 1, "Brannoc_Skill3_2Effect", 0.3f, RangeSlot::Skill3}},
            {{"Skill2", U, Launch::Shot, "Brannoc_Skill2", kUlt, 1, From::Fighter, Hides::Ultimate, std::nullopt, "",
              From::UltimateEmitter},
             {"Skill3", O, Launch::StandingShot, "Brannoc_Skill3", kOther, 1.0f / 3, From::Target}},
            {{"StartTele", O, true, 1.0f, Hides::OtherSkill, true, false, true, true}}};
}

// Its teleport lands by the fighter's height: Slivver55StepsTest.
KitRow Slivver55(int id) {
    return {"Slivver55",
            id,
            {1.2f, 1.5f, false, false},
            {0.8f, 1.0f, false, true},
            {{"Skill2", U, kUlt, 1.0f / 20, false, 1, "Slivver_Skill2Effect", 1.0f, RangeSlot::Skill2},
             {"Skill2Push", U, kUlt, 1.0f / 20, true, 0.5f, "Slivver_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTarget", O, kOther, 1.0f / 5, false, 1, "Slivver_Skill3Effect", 0.3f, RangeSlot::Skill3},
             {"DmgToTargetPush", O, kOther, 1.0f / 5, true, 1, "Slivver_Skill3Effect", 0.3f, RangeSlot::Skill3}},
            {},
            {}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Brannoc54(75), Brannoc54(76), Slivver55(77), Slivver55(78)};
    return kits;
}

class BrannocSlivverSymmetryTest : public SideSymmetryTest {};

TEST_P(BrannocSlivverSymmetryTest, BothSidesPlayTheSameFight) { ExpectTheSameFightOnBothSides(true); }

constexpr int kBrannoc = 75;
constexpr int kSlivver = 77;

class BrannocStepsTest : public KitStepsTest {};

// The other skill's shot stops the slide of an opponent caught in a hit reaction, and only
// then, before it stands on the opponent's cached position with no speed and its rotation 0,
// at a third of the other-skill damage.
TEST_P(BrannocStepsTest, TheStandingShotStopsAHitOpponentFirst) {
    for (bool hitting : {false, true}) {
        SCOPED_TRACE(hitting ? "opponent hit" : "opponent free");
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kBrannoc, kFighterX, 4), nullptr);
        ASSERT_TRUE((IsKit<Player54Brannoc, Npc54Brannoc>()));
        PlaceOpponent({4, Floor() + 0.7f, 0});
        Step();
        opponent->isHitting = hitting;
        opponent->Slide();
        bool stoppedAtShot = false;
        onService = [&](const std::string& what) {
            if (what == "take:Brannoc_Skill3") stoppedAtShot = opponent->Stopped();
        };
        Fire("Skill3");
        EXPECT_EQ(stoppedAtShot, hitting);
        const Take* shot = LastTake("Brannoc_Skill3");
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(shot->copy, nullptr);
        EXPECT_EQ(shot->copy->transform->position(), fighter->savePosTarget);
        auto* skill = shot->copy->GetComponent<SkillShoot>();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->rig->velocity, engine::Vector2::zero());
        EXPECT_EQ(shot->copy->transform->eulerAngles().z, 0);
        EXPECT_FLOAT_EQ(skill->dmgSkill, kOtherSkillPercent / 3);
        opponent->isHitting = false;
    }
}

class Slivver55StepsTest : public KitStepsTest {
protected:
    static constexpr float kOpponentX = 1;
};

// The teleport lands by the fighter's height when the wait is over: below half a unit above
// the floor it ends 2 beyond the opponent's cached position, on the far side; from half a
// unit up, that height included, 3 short of it on its own side. The fighter is raised
// during the wait, so that only its height after the wait can give the landing.
TEST_P(Slivver55StepsTest, TheTeleportLandsPastTheOpponentWhenLowAndShortOfItWhenHigh) {
    struct Case {
        float height;  // above the floor, once the wait is over
        bool past;
    };
    for (const Case& c : {Case{0, true}, Case{0.49f, true}, Case{0.5f, false}, Case{1.6f, false}}) {
        SCOPED_TRACE(c.height);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kSlivver, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE((IsKit<Player55Slivver, Npc55Slivver>()));
        Release("Ultimate");
        ASSERT_TRUE(StepUntil([this] { return Taken("BlinkEffect") == 1; }, 60)) << "the teleport starts";
        engine::Vector3 raised = fighter->transform->position();
        raised.y = Floor() + c.height;
        fighter->transform->SetPosition(raised);
        ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == raised); }, 60)) << "the jump";
        const engine::Vector3 target = fighter->savePosTarget;
        const engine::Vector3 u = (target - raised).normalized();
        const engine::Vector3 expected = c.past ? target + u * 2 : target - u * 3;
        const engine::Vector3 landed = fighter->transform->position();
        EXPECT_NEAR(landed.x, expected.x, 1e-4f);
        EXPECT_NEAR(landed.y, expected.y, 1e-4f);
        EXPECT_EQ(landed.x > target.x, c.past);
        EXPECT_TRUE(opponent->isFreezeeControll) << "the teleport freezes the opponent";
        ASSERT_TRUE(StepToState("Idle", 200));
        EXPECT_FALSE(opponent->isFreezeeControll) << "let go with the skill's state";
    }
}

// Both ultimate hits deal the twentieth of the ultimate damage the charge exit worked out,
// whatever the fighter's damage does afterwards; the other skill's hits work theirs out at
// each hit.
TEST_P(Slivver55StepsTest, TheUltimatesHitsKeepTheDamageOfItsChargeExit) {
    struct Case {
        const char* skill;
        float before;  // the damage of a hit had nothing changed
        bool fixedAtExit;
    };
    for (const Case& c :
         {Case{"Ultimate", kUltimatePercent / 20, true}, Case{"AnotherSkill", kOtherSkillPercent / 5, false}}) {
        SCOPED_TRACE(c.skill);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kSlivver, kFighterX, -1.5f), nullptr);
        ASSERT_TRUE((IsKit<Player55Slivver, Npc55Slivver>()));
        Release(c.skill);
        fighter->inCreasedmgAtk = 3;
        ASSERT_TRUE(StepToState("Idle", 200));
        ASSERT_FALSE(opponent->hits.empty());
        for (const FakeOpponent::Hit& hit : opponent->hits) {
            EXPECT_FLOAT_EQ(hit.dmg, c.fixedAtExit ? c.before : c.before * 3);
        }
        if (c.fixedAtExit) {
            const float kept = With<Player55Slivver, Npc55Slivver>([](auto& kit) { return kit.dmgSkill2; });
            EXPECT_FLOAT_EQ(kept, c.before);
        }
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(BrannocSlivver, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Kits, BrannocSlivverSymmetryTest, ::testing::Values(75, 76, 77, 78), SymmetryCaseName);

INSTANTIATE_TEST_SUITE_P(BothSides, BrannocStepsTest, ::testing::Bool(), SideName);
INSTANTIATE_TEST_SUITE_P(BothSides, Slivver55StepsTest, ::testing::Bool(), SideName);
