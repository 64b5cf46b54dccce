#include <cmath>
#include <string>
#include <vector>

#include "roster/01_25/Zyrax16.h"
#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 16 (ids 23 and 24), a melee kit: the ultimate's hits are its release's own events
// Skill2 and Skill2Push, a fifth of the ultimate's damage each, landing with no hit box;
// its exit hides the ultimate's particle. The other skill a beam, charged with the
// ultimate's zoom.

namespace {

using namespace kit_table;

KitRow Zyrax16(int id) {
    return {"Zyrax16",
            id,
            {1.5f, 1.0f, true, true},
            {1.5f, 1.0f, true, false},
            {{"Skill2", U, kUlt, 1.0f / 5, false, 1, "Zyrax_Skill2Effect", 0.4f, std::nullopt},
             {"Skill2Push", U, kUlt, 1.0f / 5, true, 0.7f, "Zyrax_Skill2Effect", 0.4f, std::nullopt}},
            {{"Skill3", O, Launch::Beam, "Zyrax_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

const std::vector<KitRow>& Rows() {
    static const std::vector<KitRow> rows = {Zyrax16(23), Zyrax16(24)};
    return rows;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Zyrax16, KitTableTest, ::testing::ValuesIn(CasesOf(Rows())), CaseName);
INSTANTIATE_TEST_SUITE_P(Zyrax16, SideSymmetryTest, ::testing::Values(23, 24), SymmetryCaseName);

class Zyrax16Test : public KitTest, public ::testing::WithParamInterface<bool> {};

// The ultimate's release calls its hits as Skill2 and Skill2Push (the kit has no
// DmgToTarget): played by the clip with the opponent far out of reach and on the move, the
// plain hits and then the pushing one land, together the whole ultimate damage, each effect
// within the scatter radius of where the opponent stood at that hit, at its depth.
TEST_P(Zyrax16Test, UltimateHitsAreTheReleasesSkill2AndSkill2Push) {
    constexpr float kUltimate = kUltimatePercent * kAttack / 100;  // the ultimate's damage
    ASSERT_NE(SpawnFight(GetParam(), 23, -3, 9), nullptr);
    ASSERT_TRUE(GetParam() ? dynamic_cast<Player16Zyrax*>(fighter) != nullptr
                           : dynamic_cast<Npc16Zyrax*>(fighter) != nullptr);
    EXPECT_EQ(fighter->Methods().Find("DmgToTarget"), nullptr);
    EXPECT_EQ(fighter->Methods().Find("DmgToTargetPush"), nullptr);

    std::vector<engine::Vector3> aimedAt;  // the opponent's cached position at each hit effect
    onService = [&](const std::string& what) {
        if (what == "take:Zyrax_Skill2Effect") aimedAt.push_back(fighter->savePosTarget);
    };
    Request("Ultimate");
    ASSERT_TRUE(StepToState("Ultimate", 200));
    int frame = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The opponent keeps moving, out of every reach, at a depth of its own.
            ++frame;
            PlaceOpponent(
                {7.0f + 0.25f * static_cast<float>(frame % 9), Floor() + 0.1f * static_cast<float>(frame % 5), 0.6f});
            return State() == "Idle";
        },
        300));

    ASSERT_EQ(opponent->hits.size(), 5u);
    float total = 0;
    for (size_t i = 0; i < opponent->hits.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i));
        const FakeOpponent::Hit& hit = opponent->hits[i];
        const bool last = i + 1 == opponent->hits.size();
        EXPECT_FLOAT_EQ(hit.dmg, kUltimate / 5);
        EXPECT_EQ(hit.isPush, last);
        EXPECT_FLOAT_EQ(hit.timeLoopHit, last ? 0.7f : 1.0f);
        EXPECT_FALSE(hit.isKnockBack);
        EXPECT_TRUE(hit.isHitByCombo);
        total += hit.dmg;
    }
    EXPECT_NEAR(total, kUltimate, 1e-3f);

    ASSERT_EQ(aimedAt.size(), 5u);
    ASSERT_EQ(Taken("Zyrax_Skill2Effect"), 5);
    size_t n = 0;
    for (const Take& take : takes) {
        if (take.key != "Zyrax_Skill2Effect") continue;
        SCOPED_TRACE("effect " + std::to_string(n));
        const engine::Vector3 at = take.copy->transform->position();
        const engine::Vector3 target = aimedAt[n++];
        EXPECT_LE(std::hypot(at.x - target.x, at.y - target.y), 0.4f + 1e-5f);
        EXPECT_FLOAT_EQ(at.z, target.z) << "the scatter has no depth";
    }
    EXPECT_FALSE(aimedAt.front() == aimedAt.back()) << "the opponent moved between the hits";
}

INSTANTIATE_TEST_SUITE_P(Sides, Zyrax16Test, ::testing::Bool(), SideName);
