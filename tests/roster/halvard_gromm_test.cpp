#include <optional>
#include <string>
#include <vector>

#include "fight/FightLayers.h"
#include "roster/52_62/Gromm57.h"
#include "roster/52_62/Halvard56.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kits 56 (ids 79 and 80) and 57 (ids 81 and 82): the table of their values on both sides,
// both sides playing one fight, kit 56's dash through the opponent and its two boxes that land
// their hits themselves, and kit 57's box-guarded teleport strike, its boxes on both sides.

namespace {

using namespace kit_table;

// Its dash ends past the opponent: Halvard56StepsTest.
KitRow Halvard56(int id) {
    HitRow knockBack{"TakeDmgSkill3", O, kOther, 0.5f, false, 1, "Halvard_Skill3Effect", 0.3f, std::nullopt};
    knockBack.knockBack = true;
    return {"Halvard56",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, true},
            {{"TakeDmgSkill2", U, kUlt, 1, true, 1, "Halvard_Skill2Effect", 0.3f, std::nullopt}, knockBack},
            {},
            {}};
}

KitRow Gromm57(int id) {
    return {"Gromm57",
            id,
            {1.2f, 1.0f, false, false},
            {0.5f, 1.5f, true, true},
            {{"DmgToTarget", U, kUlt, 1, true, 1, "Gromm_Skill2Effect", 0.3f, RangeSlot::Skill2}},
            {{"Skill3", O, Launch::StandingShot, "Gromm_Skill3", kOther, 1, From::OtherSkillEmitter}},
            {{"StartTele", U, true, 2.0f, Hides::Both, true, false, true, false}}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Halvard56(79), Halvard56(80), Gromm57(81), Gromm57(82)};
    return kits;
}

class HalvardGrommSymmetryTest : public SideSymmetryTest {};

TEST_P(HalvardGrommSymmetryTest, BothSidesPlayTheSameFight) { ExpectTheSameFightOnBothSides(true); }

constexpr int kHalvard = 79;
constexpr int kGromm = 81;

class Halvard56StepsTest : public KitStepsTest {
protected:
    static constexpr float kFarX = 9;

    engine::GameObject* UltimateBox() {
        return With<Player56Halvard, Npc56Halvard>([](auto& kit) { return kit.objBoxSkil2; });
    }
    engine::GameObject* OtherSkillBox() { return dynamic_cast<KitState&>(*fighter).HitBox(RangeSlot::Skill3); }
};

// The other skill's box is off until its charge exit and off again once its state ends. While
// it is on, each entry of the opponent lands one knock-back hit of half the other-skill
// damage with its own effect; staying inside lands nothing more.
TEST_P(Halvard56StepsTest, TheOtherSkillsBoxIsOnOnlyDuringItsReleaseAndLandsAHitAtEveryEntry) {
    ASSERT_NE(SpawnFight(PlayerSide(), kHalvard, kFighterX, kFarX), nullptr);
    ASSERT_TRUE((IsKit<Player56Halvard, Npc56Halvard>()));
    StepSeconds(1);
    engine::GameObject* box = OtherSkillBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->activeSelf()) << "off before the skill";
    Release("AnotherSkill");
    Pause();
    ASSERT_TRUE(box->activeSelf()) << "the charge exit shows it";
    const engine::Vector3 inBox = Middle(*box);
    for (size_t entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        PlaceOpponent(inBox);
        ASSERT_TRUE(StepUntil([&] { return opponent->hits.size() == entry; }, 10));
        Step(5);  // staying inside
        EXPECT_EQ(opponent->hits.size(), entry);
        EXPECT_TRUE(box->activeSelf()) << "its trigger leaves it on";
        PlaceOpponentX(kFarX);
        Step(3);
    }
    EXPECT_EQ(Taken("Halvard_Skill3Effect"), 3);
    for (const FakeOpponent::Hit& hit : opponent->hits) {
        EXPECT_FLOAT_EQ(hit.dmg, kOtherSkillPercent / 2);
        EXPECT_TRUE(hit.isKnockBack);
        EXPECT_FALSE(hit.isPush);
    }
    EXPECT_EQ(fighter->skillTally.Of(SkillKind::OtherSkill).landed, 1) << "one use landed";
    Resume();
    ASSERT_TRUE(StepToState("Idle", 200));
    EXPECT_FALSE(box->activeSelf()) << "off once the skill's state ends";
    PlaceOpponent(inBox);
    Step(5);
    EXPECT_EQ(opponent->hits.size(), 3u);
}

// The dash plays the template's sound, hides the ultimate's particle and carries the fighter
// through the opponent to 5 beyond where it last saw it, the opponent's slide left alone; the
// ultimate's box meets the opponent on the way and lands the ultimate's one pushing hit, then
// goes off. A dash that meets nothing leaves its box armed only until the ultimate's state
// ends: the opponent stepping into its place afterwards is not hit.
TEST_P(Halvard56StepsTest, TheDashEndsFiveBeyondTheOpponentAndItsBoxLandsOneHit) {
    for (bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kHalvard, kFighterX, 1), nullptr);
        ASSERT_TRUE((IsKit<Player56Halvard, Npc56Halvard>()));
        StepSeconds(1);
        engine::Vector3 target{};
        engine::Vector3 from{};
        onService = [&](const std::string& what) {
            if (what != "fx:halvardSkill2") return;
            target = fighter->savePosTarget;
            from = fighter->transform->position();
            opponent->Slide();
        };
        Release("Ultimate");
        ASSERT_TRUE(StepUntil([this] { return Heard("halvardSkill2"); }, 60)) << "the dash's sound";
        EXPECT_FALSE(fighter->parTuluc->activeSelf());
        if (evading) PlaceOpponentX(kFighterX - 6);
        ASSERT_TRUE(StepToState("Idle", 200));
        const engine::Vector3 end = target + (target - from).normalized() * 5;
        EXPECT_NEAR(fighter->transform->position().x, end.x, 1e-4f);
        EXPECT_NEAR(fighter->transform->position().y, end.y, 1e-4f);
        EXPECT_GT(fighter->transform->position().x, target.x) << "past the opponent";
        EXPECT_FALSE(UltimateBox()->activeSelf());
        if (evading) {
            PlaceOpponent(Middle(*UltimateBox()));
            Step(5);
            EXPECT_TRUE(opponent->hits.empty());
            EXPECT_EQ(Taken("Halvard_Skill2Effect"), 0);
            continue;
        }
        EXPECT_FALSE(opponent->Stopped()) << "the dash lets the slide run";
        ASSERT_EQ(opponent->hits.size(), 1u);
        EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kUltimatePercent);
        EXPECT_TRUE(opponent->hits[0].isPush);
        EXPECT_FALSE(opponent->hits[0].isKnockBack);
        EXPECT_EQ(Taken("Halvard_Skill2Effect"), 1);
    }
}

class Gromm57StepsTest : public KitStepsTest {
protected:
    static constexpr float kOpponentX = 4;

    bool InRange() {
        return With<Player57Gromm, Npc57Gromm>([](auto& kit) { return kit.isInRangeSkill2; });
    }
};

// The ultimate's box sits on its side's attack layer with its side's trigger: a fighter of the
// box's own side standing in it sets nothing. After the teleport the opponent meets it, and
// each of the clip's hits lands the whole ultimate damage, pushing, on the frozen opponent.
// With the opponent gone while the fighter is away, no hit lands; either way the skill's end
// lets the opponent go and puts the box away.
TEST_P(Gromm57StepsTest, TheUltimatesBoxOnEachSideLetsEveryHitOfTheReleaseLand) {
    for (bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kGromm, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE((IsKit<Player57Gromm, Npc57Gromm>()));
        engine::GameObject* box = With<Player57Gromm, Npc57Gromm>([](auto& kit) { return kit.objBoxSkil2; });
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->layer, FightLayers::Layer(PlayerSide() ? FightLayers::AttBoxPlayer : FightLayers::AttBoxEnemy));
        if (PlayerSide()) {
            ASSERT_NE(box->GetComponent<GrommSkill2>(), nullptr);
            EXPECT_EQ(box->GetComponent<GrommSkill2>()->player, fighter);
        } else {
            ASSERT_NE(box->GetComponent<NGrommSkill2>(), nullptr);
            EXPECT_EQ(box->GetComponent<NGrommSkill2>()->player, fighter);
        }
        std::vector<bool> frozenAtHits;
        onService = [&](const std::string& what) {
            if (what == "take:Gromm_Skill2Effect") frozenAtHits.push_back(opponent->isFreezeeControll);
        };
        Release("Ultimate");
        Pause();
        ASSERT_TRUE(box->activeSelf());
        FakeOpponent* ally = FakeOpponent::Create(PlayerSide() ? "Player" : "Enemy", Middle(*box));
        Step(5);
        EXPECT_FALSE(InRange()) << "the box's layer does not meet its own side";
        engine::Destroy(ally->gameObject);
        Resume();
        const engine::Vector3 start = fighter->transform->position();
        ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == start); }, 60)) << "the teleport";
        EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), opponent->transform->position()), 2,
                    1e-4f);
        if (evading) PlaceOpponentX(kOpponentX + 9);
        ASSERT_TRUE(StepToState("Idle", 200));
        EXPECT_FALSE(opponent->isFreezeeControll) << "let go with the skill's state";
        EXPECT_FALSE(box->activeSelf());
        if (evading) {
            EXPECT_FALSE(InRange());
            EXPECT_TRUE(opponent->hits.empty());
            continue;
        }
        EXPECT_TRUE(InRange());
        ASSERT_EQ(opponent->hits.size(), 2u);
        for (const FakeOpponent::Hit& hit : opponent->hits) {
            EXPECT_FLOAT_EQ(hit.dmg, kUltimatePercent);
            EXPECT_TRUE(hit.isPush);
        }
        EXPECT_EQ(frozenAtHits, std::vector<bool>(2, true));
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(HalvardGromm, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Kits, HalvardGrommSymmetryTest, ::testing::Values(79, 80, 81, 82), SymmetryCaseName);

INSTANTIATE_TEST_SUITE_P(BothSides, Halvard56StepsTest, ::testing::Bool(), SideName);
INSTANTIATE_TEST_SUITE_P(BothSides, Gromm57StepsTest, ::testing::Bool(), SideName);
