#include <string>
#include <vector>

#include "roster/01_25/Sevrin18.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 18, serving roster numbers 18 and 19 (ids 27 and 28): the table of its values, both
// sides playing one fight, the teleport's freeze of the opponent and the hit effect each
// template chooses.

namespace {

KitRow Sevrin18(int id, const char* hitEffect) {
    return {"Sevrin18",
            id,
            {1.5f, 1.0f, false, false},
            {0.9f, 1.0f, true, true},
            {{"DmgToTarget", U, kUlt, 1.0f / 6, false, 1, hitEffect, 0.5f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 6, true, 1, hitEffect, 0.5f, RangeSlot::Skill2}},
            {{"Skill2", U, Launch::Beam, "Sevrin_SkillOrvane", kUlt, 1.0f / 6, From::UltimateEmitter},
             {"Skill3", O, Launch::Shot, "Sevrin_Skill3", kOther, 1, From::OtherSkillEmitter}},
            {{"StartTele", U, true, 1.5f, Hides::Ultimate, true, false, true, true}}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Sevrin18(27, "Sevrin18_Skill2Effect"),
                                             Sevrin18(28, "Sevrin19_Skill2Effect")};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Sevrin18, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Sevrin18, SideSymmetryTest, ::testing::Values(27, 28), SymmetryCaseName);

class Sevrin18StepsTest : public KitStepsTest {
protected:
    static constexpr float kOpponentX = 3;  // within the ultimate's reach once the teleport lands
};

// The teleport freezes the opponent anew after the charge exit let it go, and the freeze
// holds through every hit and the beam. When the ultimate's state ends it is let go again,
// unless the opponent is caught in a hit reaction, whose own end frees it; the teleport
// stops the slide of such an opponent and leaves a free one sliding.
TEST_P(Sevrin18StepsTest, TheTeleportFreezesTheOpponentUntilTheUltimateEnds) {
    for (bool hitReaction : {false, true}) {
        SCOPED_TRACE(hitReaction ? "opponent in a hit reaction" : "opponent free");
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), 27, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE((IsKit<Player18Sevrin, Npc18Sevrin>()));
        struct Seen {
            std::string key;
            bool opponentFrozen;
            bool opponentStopped;
            bool particleShown;
        };
        std::vector<Seen> seen;
        onService = [&](const std::string& what) {
            if (what.rfind("take:", 0) != 0) return;
            seen.push_back(
                {what.substr(5), opponent->isFreezeeControll, opponent->Stopped(), fighter->parTuluc->activeSelf()});
        };
        Release("Ultimate");
        Pause();
        EXPECT_FALSE(opponent->isFreezeeControll) << "the charge exit lets it go";
        ASSERT_TRUE(seen.empty()) << "held before the teleport";
        opponent->isHitting = hitReaction;
        opponent->Slide();
        Resume();
        ASSERT_TRUE(StepToState("Idle", 200));
        const std::vector<std::string> expected = {
            "BlinkEffect",           "Sevrin18_Skill2Effect", "Sevrin18_Skill2Effect", "Sevrin18_Skill2Effect",
            "Sevrin18_Skill2Effect", "BlinkEffect",           "Sevrin_SkillOrvane"};
        ASSERT_EQ(TakenKeys(), expected);
        EXPECT_FALSE(seen[0].particleShown) << "the ultimate's particle goes before the blink";
        EXPECT_EQ(seen[0].opponentStopped, hitReaction) << "only a hit opponent's slide is stopped";
        for (const Seen& step : seen) EXPECT_TRUE(step.opponentFrozen) << "frozen at " << step.key;
        EXPECT_EQ(opponent->hits.size(), 4u);
        EXPECT_EQ(opponent->isFreezeeControll, hitReaction) << "after the ultimate's state";
        opponent->isHitting = false;
    }
}

// Ids 27 and 28 run the same class; each template's skill2Effect names the effect its
// ultimate's hits show, and nothing else of the two fights differs.
TEST_P(Sevrin18StepsTest, EachTemplateChoosesItsHitEffect) {
    struct Case {
        int id;
        EffectEnum choice;
        const char* key;
    };
    for (const Case& c : {Case{27, EffectEnum::Sevrin18_Skill2Effect, "Sevrin18_Skill2Effect"},
                          Case{28, EffectEnum::Sevrin19_Skill2Effect, "Sevrin19_Skill2Effect"}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE((IsKit<Player18Sevrin, Npc18Sevrin>()));
        const EffectEnum chosen = With<Player18Sevrin, Npc18Sevrin>([](auto& kit) { return kit.skill2Effect; });
        EXPECT_EQ(chosen, c.choice);
        Release("Ultimate");
        ASSERT_TRUE(StepToState("Idle", 200));
        Release("AnotherSkill");
        ASSERT_TRUE(StepToState("Idle", 200));
        EXPECT_EQ(TakenKeys(), (std::vector<std::string>{"BlinkEffect", c.key, c.key, c.key, c.key, "BlinkEffect",
                                                         "Sevrin_SkillOrvane", "Sevrin_Skill3"}));
        ASSERT_EQ(opponent->hits.size(), 4u);
        EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kUltimatePercent / 6);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, Sevrin18StepsTest, ::testing::Bool(), SideName);
