#include <optional>
#include <string>
#include <vector>

#include "roster/custom/CustomGod.h"
#include "roster/custom/CustomNinja.h"
#include "tests/roster/KitStepsFixture.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// The custom hero classes God (ids 197 and 198) and Ninja (191 and 192): the table of their
// values on both sides, both sides playing one fight, God's standing shot left where the
// opponent was when it fired, and Ninja's teleport strikes whose hits land only once the
// skill's own box has met the opponent, which stays frozen either way.

namespace {

using namespace kit_table;

KitRow God(int id) {
    return {"CustomGod",
            id,
            {1.2f, 1.0f, false, false},
            {0.8f, 1.1f, true, false},
            {},
            {{"Skill2", U, Launch::Shot, "CustomGod_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::StandingShot, "CustomGod_Skill3", kOther, 1, From::Target, Hides::OtherSkill}},
            {}};
}

KitRow Ninja(int id) {
    return {"CustomNinja",
            id,
            {1.2f, 1.0f, false, true},
            {0.8f, 1.1f, false, false},
            {{"DmgToTarget", U, kUlt, 1.0f / 3, false, 1, "CustomNinja_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 3, true, 1, "CustomNinja_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTarget2", O, kOther, 1.0f / 9, false, 1, "CustomNinja_Skill3Effect1", 0.3f, RangeSlot::Skill3},
             {"DmgToTargetPush2", O, kOther, 1.0f / 9, true, 1, "CustomNinja_Skill3Effect2", 0.3f, RangeSlot::Skill3}},
            {},
            {{"StartTele", U, true, 1.0f, Hides::Both, true, false, true, true},
             {"StartTele", O, true, 1.0f, Hides::Both, true, false, true, true}}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Ninja(191), Ninja(192), God(197), God(198)};
    return kits;
}

// Ninja lands hits of its own; God only fires shots, which the test pool's copies never land.
class CustomGodNinjaSymmetryTest : public SideSymmetryTest {};

TEST_P(CustomGodNinjaSymmetryTest, BothSidesPlayTheSameFight) { ExpectTheSameFightOnBothSides(GetParam() <= 192); }

constexpr int kNinja = 191;
constexpr int kGod = 198;

class CustomGodNinjaStepsTest : public KitStepsTest {
protected:
    static constexpr float kOpponentX = 4;  // out of both boxes' reach until the teleport lands
    static constexpr float kFarX = 12;

    void Spawn(int id) {
        ASSERT_NE(SpawnFight(PlayerSide(), id, kFighterX, kOpponentX), nullptr);
        StepSeconds(1);  // both settled in their stance
    }
};

// Both skills teleport the fighter 1 short of the opponent and freeze it; the skill's own box
// then meets it and every hit of the release lands on the frozen opponent, the ultimate's in
// thirds and the other skill's in ninths, the last one pushing. An opponent that leaves while
// the fighter is away takes no hit and no effect shows: the other skill then deals nothing,
// having no other damage. The opponent is let go when the skill's state ends.
TEST_P(CustomGodNinjaStepsTest, NinjasTeleportHitsLandOnlyOnceTheSkillsOwnBoxHasMetTheOpponent) {
    struct Case {
        const char* skill;
        const char* key;
        size_t hits;
        float damage;
    };
    for (const Case& c : {Case{"Ultimate", "CustomNinja_Skill2Effect", 3, kUltimatePercent / 3},
                          Case{"AnotherSkill", "CustomNinja_Skill3Effect1", 9, kOtherSkillPercent / 9}}) {
        for (bool evading : {false, true}) {
            SCOPED_TRACE(std::string(c.skill) + (evading ? ", opponent evading" : ", opponent standing"));
            Restart();
            Spawn(kNinja);
            if (HasFatalFailure()) return;
            ASSERT_TRUE((IsKit<PlayerCustomNinja, NpcCustomNinja>()));
            std::vector<bool> frozenAtHits;
            onService = [&](const std::string& what) {
                if (what.rfind("take:CustomNinja_", 0) == 0) frozenAtHits.push_back(opponent->isFreezeeControll);
            };
            Release(c.skill);
            const engine::Vector3 start = fighter->transform->position();
            ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == start); }, 60)) << "the teleport";
            if (evading) {
                PlaceOpponentX(kFarX);
            } else {
                EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), opponent->transform->position()),
                            1, 1e-4f);
            }
            bool frozenWhileAway = true;
            ASSERT_TRUE(StepUntil(
                [&] {
                    if (State() == c.skill) frozenWhileAway = frozenWhileAway && opponent->isFreezeeControll;
                    return State() == "Idle";
                },
                300));
            EXPECT_TRUE(frozenWhileAway) << "the teleport freezes the opponent, hits or none";
            EXPECT_FALSE(opponent->isFreezeeControll) << "let go with the skill's state";
            if (evading) {
                EXPECT_TRUE(opponent->hits.empty());
                EXPECT_TRUE(frozenAtHits.empty()) << "no effect shows";
                continue;
            }
            ASSERT_EQ(opponent->hits.size(), c.hits);
            for (size_t i = 0; i < c.hits; ++i) {
                SCOPED_TRACE(i);
                EXPECT_FLOAT_EQ(opponent->hits[i].dmg, c.damage);
                EXPECT_EQ(opponent->hits[i].isPush, i + 1 == c.hits);
            }
            EXPECT_EQ(frozenAtHits, std::vector<bool>(c.hits, true));
            EXPECT_EQ(Taken(c.key), static_cast<int>(c.hits - (std::string(c.skill) == "Ultimate" ? 0 : 1)));
        }
    }
}

// God's other skill sets its shot down where the opponent was cached as the event fired,
// unturned and still; an opponent that walks away afterwards leaves it behind.
TEST_P(CustomGodNinjaStepsTest, GodsStandingShotStaysWhereTheOpponentWasWhenItFired) {
    Spawn(kGod);
    if (HasFatalFailure()) return;
    ASSERT_TRUE((IsKit<PlayerCustomGod, NpcCustomGod>()));
    PlaceOpponent({2.5f, Floor() + 0.8f, 0});
    engine::Vector3 cached;
    onService = [&](const std::string& what) {
        if (what == "take:CustomGod_Skill3") cached = fighter->savePosTarget;
    };
    Release("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return Taken("CustomGod_Skill3") == 1; }, 120));
    const Take* shot = LastTake("CustomGod_Skill3");
    ASSERT_NE(shot->copy, nullptr);
    EXPECT_EQ(cached, (engine::Vector3{2.5f, Floor() + 0.8f, 0}));
    PlaceOpponentX(kFarX);
    StepSeconds(0.5);
    EXPECT_EQ(shot->copy->transform->position(), cached);
    EXPECT_EQ(shot->copy->transform->eulerAngles().z, 0);
    EXPECT_FLOAT_EQ(shot->copy->GetComponent<SkillShoot>()->dmgSkill, kOtherSkillPercent);
    ASSERT_TRUE(StepToState("Idle", 200));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(CustomGodNinja, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Kits, CustomGodNinjaSymmetryTest, ::testing::Values(191, 192, 197, 198), SymmetryCaseName);

INSTANTIATE_TEST_SUITE_P(BothSides, CustomGodNinjaStepsTest, ::testing::Bool(), SideName);
