#include <optional>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "roster/52_62/Arkel52.h"
#include "roster/52_62/Caldor53.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kits 52 (ids 71 and 72) and 53 (ids 73 and 74): the table of their values on both sides,
// both sides playing one fight, kit 52's teleport strike with its box-guarded hits and its
// other skill's pushing hit turned toward the opponent, and kit 53's two beams, each placed
// at its charge particle, the ultimate's aimed from the fighter itself.

namespace {

using namespace kit_table;

KitRow Arkel52(int id) {
    return {
        "Arkel52",
        id,
        {1.2f, 1.0f, true, false},
        {1.2f, 1.0f, true, false},
        {{"DmgToTarget", U, kUlt, 1.0f / 7, false, 1, "Arkel_Skill2_1Effect", 0.3f, RangeSlot::Skill2},
         {"DmgToTargetPush", U, kUlt, 1.0f / 7, true, 1, "Arkel_Skill2_1Effect", 0.3f, RangeSlot::Skill2},
         {"DmgToTarget2", O, kOther, 1.0f / 12, false, 1, "Arkel_Skill3_1Effect", 0.3f, RangeSlot::Skill3},
         {"DmgToTargetPush2", O, kOther, 1.0f / 12, true, 1, "Arkel_Skill3_2Effect", std::nullopt, RangeSlot::Skill3}},
        {},
        {{"StartTele", U, true, 1.0f, Hides::Both, true, false, true, true}}};
}

KitRow Caldor53(int id) {
    return {"Caldor53",
            id,
            {0.8f, 1.0f, true, false},
            {0.8f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Beam, "Caldor_Skill2", kUlt, 1, From::UltimateParticle, Hides::Ultimate,
              std::nullopt, "", From::Fighter},
             {"Skill3", O, Launch::Beam, "Caldor_Skill3", kOther, 1, From::OtherSkillParticle, Hides::OtherSkill}},
            {}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Arkel52(71), Arkel52(72), Caldor53(73), Caldor53(74)};
    return kits;
}

// Kit 52 lands hits of its own; kit 53 only fires beams, which the test pool's copies never land.
class ArkelCaldorSymmetryTest : public SideSymmetryTest {};

TEST_P(ArkelCaldorSymmetryTest, BothSidesPlayTheSameFight) { ExpectTheSameFightOnBothSides(GetParam() <= 72); }

constexpr int kArkel = 71;
constexpr int kCaldor = 73;

class ArkelCaldorStepsTest : public KitStepsTest {
protected:
    static constexpr float kOpponentX = 4;  // out of the other skill's box, in the ultimate's once it lands
    static constexpr float kFarX = 12;

    void Spawn(int id) {
        ASSERT_NE(SpawnFight(PlayerSide(), id, kFighterX, kOpponentX), nullptr);
        StepSeconds(1);  // both settled in their stance
    }
};

// The teleport lands the fighter 1 short of the opponent and freezes it; the ultimate's box
// then meets it, and each of the clip's hits lands an ultimate seventh, the last one pushing,
// on the frozen opponent; the skill's end lets it go. An opponent that leaves while the
// fighter is away takes no hit and no effect shows; the box it never met goes out with the
// skill's state, and the opponent is let go all the same.
TEST_P(ArkelCaldorStepsTest, Kit52sTeleportHitsLandOnceTheUltimatesBoxHasMetTheOpponent) {
    for (bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
        Restart();
        Spawn(kArkel);
        if (HasFatalFailure()) return;
        ASSERT_TRUE((IsKit<Player52Arkel, Npc52Arkel>()));
        std::vector<bool> frozenAtHits;
        onService = [&](const std::string& what) {
            if (what == "take:Arkel_Skill2_1Effect") frozenAtHits.push_back(opponent->isFreezeeControll);
        };
        Release("Ultimate");
        const engine::Vector3 start = fighter->transform->position();
        ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == start); }, 60)) << "the teleport";
        if (evading) {
            PlaceOpponentX(kFarX);
        } else {
            EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), opponent->transform->position()), 1,
                        1e-4f);
        }
        ASSERT_TRUE(StepToState("Idle", 200));
        EXPECT_FALSE(opponent->isFreezeeControll) << "let go with the skill's state";
        const bool boxShown = With<Player52Arkel, Npc52Arkel>([](auto& kit) { return kit.objBoxSkil2->activeSelf(); });
        EXPECT_FALSE(boxShown);
        if (evading) {
            EXPECT_TRUE(opponent->hits.empty());
            EXPECT_EQ(Taken("Arkel_Skill2_1Effect"), 0);
            continue;
        }
        ASSERT_EQ(opponent->hits.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(opponent->hits[i].dmg, kUltimatePercent / 7);
            EXPECT_EQ(opponent->hits[i].isPush, i == 3);
        }
        EXPECT_EQ(frozenAtHits, std::vector<bool>(4, true));
        EXPECT_EQ(fighter->skillTally.Of(SkillKind::Ultimate).landed, 1) << "one use landed";
    }
}

// The other skill's box measures the range from where the fighter stands: its plain hits
// scatter their effect, the pushing one places its own on the opponent, turned along the
// line from trnShoot (the normal shot's emitter, not the fighter) to the opponent.
TEST_P(ArkelCaldorStepsTest, Kit52sPushingHitIsTurnedTowardTheOpponentFromTrnShoot) {
    ASSERT_NE(SpawnFight(PlayerSide(), kArkel, kFighterX, -1.5f), nullptr);
    ASSERT_TRUE((IsKit<Player52Arkel, Npc52Arkel>()));
    StepSeconds(1);
    PlaceOpponent({-1.5f, Floor() + 0.9f, 0});
    Step();
    engine::Transform* trnShoot = With<Player52Arkel, Npc52Arkel>([](auto& kit) { return kit.trnShoot; });
    ASSERT_EQ(trnShoot, fighter->shootPoint);
    trnShoot->SetLocalPosition({0.5f, -0.8f, 0});
    float fromShoot = 0;
    float fromFighter = 0;
    onService = [&](const std::string& what) {
        if (what != "take:Arkel_Skill3_2Effect") return;
        const engine::Vector3 d = fighter->savePosTarget - trnShoot->position();
        fromShoot = engine::Mathf::Atan2Deg(d.y, d.x);
        const engine::Vector3 e = fighter->savePosTarget - fighter->transform->position();
        fromFighter = engine::Mathf::Atan2Deg(e.y, e.x);
    };
    Release("AnotherSkill");
    ASSERT_TRUE(StepToState("Idle", 200));
    ASSERT_EQ(TakenKeys(), (std::vector<std::string>{"Arkel_Skill3_1Effect", "Arkel_Skill3_1Effect",
                                                     "Arkel_Skill3_1Effect", "Arkel_Skill3_2Effect"}));
    const Take* push = LastTake("Arkel_Skill3_2Effect");
    ASSERT_NE(push->copy, nullptr);
    EXPECT_GT(std::abs(fromShoot - fromFighter), 5.0f) << "the two lines tell apart";
    EXPECT_NEAR(push->copy->transform->eulerAngles().z, fromShoot, 1e-3f);
    EXPECT_EQ(push->copy->transform->position(), fighter->savePosTarget) << "placed on the opponent";
    ASSERT_EQ(opponent->hits.size(), 4u);
    EXPECT_TRUE(opponent->hits[3].isPush);
    EXPECT_FLOAT_EQ(opponent->hits[3].dmg, kOtherSkillPercent / 12);
}

// Each beam leaves from its skill's charge particle; the ultimate's is aimed along the line
// from the fighter itself, the other skill's along the line from its particle; each beam is
// the one a hit on the caster would cut short.
TEST_P(ArkelCaldorStepsTest, Kit53sBeamsLeaveTheirParticlesAndOnlyTheOtherSkillsIsAimedFromThere) {
    struct Case {
        const char* skill;
        const char* key;
        bool aimedFromFighter;
    };
    for (const Case& c : {Case{"Ultimate", "Caldor_Skill2", true}, Case{"AnotherSkill", "Caldor_Skill3", false}}) {
        SCOPED_TRACE(c.skill);
        Restart();
        Spawn(kCaldor);
        if (HasFatalFailure()) return;
        ASSERT_TRUE((IsKit<Player53Caldor, Npc53Caldor>()));
        PlaceOpponent({kOpponentX, Floor() + 1.2f, 0});
        engine::GameObject* particle = c.aimedFromFighter ? fighter->parTuluc : fighter->parTuLucAnotherSkill;
        particle->transform->SetLocalPosition({0.4f, 1.5f, 0});
        engine::Vector3 placedAt;
        engine::Vector3 aim;
        onService = [&](const std::string& what) {
            if (what != std::string("take:") + c.key) return;
            placedAt = particle->transform->position();
            const engine::Vector3 from = c.aimedFromFighter ? fighter->transform->position() : placedAt;
            aim = (fighter->savePosTarget - from).normalized();
        };
        Release(c.skill);
        ASSERT_TRUE(StepUntil([&] { return Taken(c.key) == 1; }, 120));
        const Take* beam = LastTake(c.key);
        ASSERT_NE(beam->copy, nullptr);
        auto* orvane = beam->copy->GetComponent<SkillOrvane>();
        ASSERT_NE(orvane, nullptr);
        EXPECT_EQ(beam->copy->transform->position(), placedAt);
        EXPECT_NEAR(orvane->dir.x, aim.x, 1e-5f);
        EXPECT_NEAR(orvane->dir.y, aim.y, 1e-5f);
        EXPECT_FALSE(particle->activeSelf()) << "the particle it left goes";
        EXPECT_EQ(fighter->objSkillOrvane.get(), beam->copy);
        ASSERT_TRUE(StepToState("Idle", 200));
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(ArkelCaldor, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Kits, ArkelCaldorSymmetryTest, ::testing::Values(71, 72, 73, 74), SymmetryCaseName);

INSTANTIATE_TEST_SUITE_P(BothSides, ArkelCaldorStepsTest, ::testing::Bool(), SideName);
