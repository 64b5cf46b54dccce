// The custom classes Warriors (ids 189 and 190), Pivate (193 and 194) and SuperHero (195 and
// 196) in the kit table, on both sides, and both sides playing one fight.

#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

namespace {

using namespace kit_table;

// The two hits and the shot each carry a quarter of the other skill's damage. Both hits name the
// Skill3 slot, whose flag the box's trigger sets, and differ only in event name and push.
KitRow CustomWarriors(int id) {
    // Its charge clip lights a charge object of its own, never the other skill's particle.
    ChargeRow otherSkill{0.8f, 1.1f, false, false};
    otherSkill.chargeClipShowsParticle = false;
    return {"CustomWarriors",
            id,
            {1.2f, 1.0f, false, true},
            otherSkill,
            {{"DmgToTarget", O, kOther, 0.25f, false, 1, "CustomWarriors_Skill3HitAttack", 0.3f, RangeSlot::Skill3},
             {"DmgToTargetPush", O, kOther, 0.25f, true, 1, "CustomWarriors_Skill3HitAttack", 0.3f, RangeSlot::Skill3}},
            {{"Skill2", U, Launch::Beam, "CustomWarriors_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Nothing},
             {"Skill3", O, Launch::Shot, "CustomWarriors_Skill3", kOther, 0.25f, From::OtherSkillEmitter,
              Hides::OtherSkill}},
            {{"StartTele", O, true, 1.0f, Hides::OtherSkill, true, false, true, true}}};
}

// The ultimate's damage is split into two halves, 0.5 + 0.5, the second pushing. The effect keys
// spell it CustomPirate while the row is CustomPivate, so a search for one spelling misses the
// other.
KitRow CustomPivate(int id) {
    return {"CustomPivate",
            id,
            {1.2f, 1.1f, false, false},
            {0.8f, 1.5f, false, false},
            {{"DmgToTarget", U, kUlt, 0.5f, false, 1, "CustomPirate_Skill2Effect1", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 0.5f, true, 1, "CustomPirate_Skill2Effect2", 0.3f, RangeSlot::Skill2}},
            {{"Skill3", O, Launch::StandingShot, "CustomPirate_Skill3", kOther, 1, From::OtherSkillEmitter,
              Hides::OtherSkill}},
            {{"StartTele", U, true, 2.5f, Hides::Both, true, false, true, true}}};
}

// Its dash ends past the opponent: CustomSuperHeroStepsTest.
KitRow CustomSuperHero(int id) {
    // The hit names no range slot because the box's trigger lands it whole, exactly on the
    // opponent's cached position, without setting a flag.
    return {"CustomSuperHero",
            id,
            {1.2f, 1.0f, false, true},
            {0.8f, 1.1f, true, true},
            {{"TakeDmgSkill3", O, kOther, 1, true, 1, "CustomSuper_Skill3Effect", std::nullopt, std::nullopt}},
            {{"Skill2", U, Launch::Shot, "CustomSuper_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Nothing}},
            {{"StartTele", U, true, 1.0f, Hides::Both, true, false, true, true}}};
}

const std::vector<KitRow>& Kits() {
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid. Both ids of a class share one builder and so the same expected values.
    static const std::vector<KitRow> kits = {CustomWarriors(189), CustomWarriors(190),  CustomPivate(193),
                                             CustomPivate(194),   CustomSuperHero(195), CustomSuperHero(196)};
    return kits;
}

// A suite of its own, so that the test below runs only for the ids instantiated with it, not for
// those of SideSymmetryTest.
class CustomPivateSuperHeroWarriorsSymmetryTest : public SideSymmetryTest {};

TEST_P(CustomPivateSuperHeroWarriorsSymmetryTest, BothSidesPlayTheSameFight) { ExpectTheSameFightOnBothSides(true); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(CustomPivateSuperHeroWarriors, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

// The ids are listed by hand: a kit added to Kits() reaches the table test above but not this one.
INSTANTIATE_TEST_SUITE_P(Kits, CustomPivateSuperHeroWarriorsSymmetryTest,
                         ::testing::Values(189, 190, 193, 194, 195, 196), SymmetryCaseName);
