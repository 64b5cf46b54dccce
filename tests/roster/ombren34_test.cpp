#include <string>
#include <vector>

#include "roster/26_51/Ombren34.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 34 (ids 46 and 47): the table of its values on each side (its teleport lands 3.5 short
// of the opponent on the player's side, 4 on the computer's), both sides playing one fight
// but for that, the other skill's hit that lands without a box and its shot standing on the
// opponent, and the dash of a fighter standing on the opponent.

namespace {

KitRow Ombren34(int id, float teleport) {
    return {"Ombren34",
            id,
            {0.8f, 1.3f, true, true},
            {1.3f, 1.0f, true, false},
            {{"DmgToTargetPush", U, kUlt, 1, true, 1, "Ombren_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTarget", O, kOther, 1.0f / 5, false, 1, "Ombren_Skill3Effect1", 0.3f, std::nullopt}},
            {},
            {{"StartTele", U, true, teleport, Hides::Ultimate, true, false, true, true},
             {"DashEffect", O, false, 2.3f, Hides::OtherSkill, false, false, false}}};
}

const std::vector<KitRow>& PlayerSides() {
    static const std::vector<KitRow> kits = {Ombren34(46, 3.5f), Ombren34(47, 3.5f)};
    return kits;
}
const std::vector<KitRow>& ComputerSides() {
    static const std::vector<KitRow> kits = {Ombren34(46, 4.0f), Ombren34(47, 4.0f)};
    return kits;
}
std::vector<TableCase> Cases() {
    std::vector<TableCase> cases;
    for (const KitRow& kit : PlayerSides()) cases.push_back({&kit, true});
    for (const KitRow& kit : ComputerSides()) cases.push_back({&kit, false});
    return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Ombren34, KitTableTest, ::testing::ValuesIn(Cases()), CaseName);

class Ombren34SymmetryTest : public SideSymmetryTest {};

// The computer's teleport lands half a unit farther short of the opponent, on the line from
// it: the fighter after the ultimate and the blink of the teleport's end stand that much
// back, and so does all that follows when the opponent keeps its distance from the fighter;
// everything else of the two fights is the same.
TEST_P(Ombren34SymmetryTest, BothSidesPlayTheSameFightButForTheTeleportsLanding) {
    for (bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
        const Outcome player = Play(true, evading);
        Outcome npc = Play(false, evading);
        ASSERT_EQ(npc.fighterAfterEachSkill.size(), 2u);
        ASSERT_EQ(player.fighterAfterEachSkill.size(), 2u);
        const engine::Vector3 back = npc.fighterAfterEachSkill[0] - player.fighterAfterEachSkill[0];
        EXPECT_NEAR(back.x, -0.5f, 1e-4f);
        EXPECT_NEAR(back.y, 0, 1e-4f);
        npc.fighterAfterEachSkill[0] = npc.fighterAfterEachSkill[0] - back;
        if (evading) npc.fighterAfterEachSkill[1] = npc.fighterAfterEachSkill[1] - back;
        // The ultimate's second blink is the teleport's end, where the fighter landed.
        int blinks = 0;
        bool landed = false;
        for (size_t i = 0; i < npc.keys.size() && i < npc.placed.size(); ++i) {
            const bool landing = npc.keys[i] == "BlinkEffect" && ++blinks == 2;
            landed = landed || landing;
            if (landing || (landed && evading)) npc.placed[i] = npc.placed[i] - back;
        }
        EXPECT_TRUE(landed);
        ExpectTheSameOutcome(npc, player, !evading);
    }
}

INSTANTIATE_TEST_SUITE_P(Ombren34, Ombren34SymmetryTest, ::testing::Values(46, 47), SymmetryCaseName);

class Ombren34StepsTest : public KitStepsTest {
protected:
    static constexpr float kFarX = 9;
};

// Played through its clip against an opponent no box reaches, the other skill's hit lands a
// fifth of its damage; its shot stands on the opponent's cached position, unturned and still,
// with a fifth too.
TEST_P(Ombren34StepsTest, TheOtherSkillsHitLandsWithoutABoxAndItsShotStandsOnTheOpponent) {
    ASSERT_NE(SpawnFight(PlayerSide(), 46, kFighterX, kFarX), nullptr);
    ASSERT_TRUE((IsKit<Player34Ombren, Npc34Ombren>()));
    Release("AnotherSkill");
    ASSERT_TRUE(StepToState("Idle", 200));
    EXPECT_EQ(TakenKeys(), (std::vector<std::string>{"Ombren_Skill3Effect1", "Ombren_Skill3"}));
    ASSERT_EQ(opponent->hits.size(), 1u);
    EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kOtherSkillPercent / 5);
    EXPECT_FALSE(opponent->hits[0].isPush);
    const Take* take = LastTake("Ombren_Skill3");
    ASSERT_NE(take, nullptr);
    ASSERT_NE(take->copy, nullptr);
    auto* shot = take->copy->GetComponent<SkillShoot>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(take->copy->transform->position(), fighter->savePosTarget);
    EXPECT_FLOAT_EQ(shot->dmgSkill, kOtherSkillPercent / 5);
    EXPECT_EQ(shot->tagTarget, PlayerSide() ? "Enemy" : "Player");
    EXPECT_EQ(shot->rig->velocity, engine::Vector2::zero());
    EXPECT_NEAR(take->copy->transform->eulerAngles().z, kCopyAngle, 1e-3f) << "the shot keeps its copy's turn";
}

// A fighter standing on the opponent's cached position has no line to it: its dash still
// goes, 2.3 along (1, 0, 0) short of that position.
TEST_P(Ombren34StepsTest, TheDashOfAFighterOnTheOpponentGoesAlongTheXAxis) {
    ASSERT_NE(SpawnFight(PlayerSide(), 46, kFighterX, kFighterX), nullptr);
    ASSERT_TRUE((IsKit<Player34Ombren, Npc34Ombren>()));
    Request("AnotherSkill");
    ASSERT_TRUE(StepToState("InitAnotherSkill", 5));
    const engine::Vector3 target = fighter->savePosTarget;
    ASSERT_EQ(fighter->transform->position(), target);
    ASSERT_TRUE(StepToState("AnotherSkill", 200));
    StepSeconds(0.4);
    EXPECT_NEAR(fighter->transform->position().x, target.x - 2.3f, 1e-4f);
    EXPECT_NEAR(fighter->transform->position().y, target.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(BothSides, Ombren34StepsTest, ::testing::Bool(), SideName);
