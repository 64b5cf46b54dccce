// Kits 47 to 51 (ids 65 to 70, roster 49 on its normal and its form id) in the kit table,
// on both sides, and both sides playing one fight.

#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

namespace {

using namespace kit_table;

// The hit list is empty, so this kit's damage rows are all launches, and the symmetry test below
// passes false for id 65.
KitRow Urgath47() {
    return {"Urgath47",
            65,
            {1.2f, 1.0f, true, true},
            {1.2f, 1.5f, true, false},
            {},
            {{"Skill2", U, Launch::Shot, "Urgath47_Skill2", kUlt, 1, From::UltimateParticle},
             {"Skill3", O, Launch::StandingShot, "Urgath47_Skill3", kOther, 1, From::OtherSkillParticle,
              Hides::OtherSkill}},
            {{"StartTele", O, true, 1.0f, Hides::OtherSkill, true, false, true, true}}};
}

// Both hit events deal a third of the ultimate's damage and share one effect and its scatter
// radius of 1; only the push flag differs. The share is written 1.0f / 3 because integer 1 / 3
// would be 0.
KitRow Urgath48() {
    return {"Urgath48",
            66,
            {1.3f, 1.0f, true, true},
            {0.9f, 1.0f, true, true},
            {{"Skill2", U, kUlt, 1.0f / 3, false, 1, "Urgath48_Skill2Effect", 1.0f, std::nullopt},
             {"Skill2Push", U, kUlt, 1.0f / 3, true, 1, "Urgath48_Skill2Effect", 1.0f, std::nullopt}},
            {{"Skill3", O, Launch::Beam, "Urgath48_Skill3", kOther, 1, From::OtherSkillParticle, Hides::OtherSkill}},
            {}};
}

// Serves ids 67 and 68, so an edit here changes both cases. The two hits carry half of the other
// skill's damage each, 0.5 + 0.5 making the whole, and only the second pushes.
KitRow Morrek49(int id) {
    return {"Morrek49",
            id,
            {0.8f, 1.0f, true, false},
            {1.2f, 1.0f, true, false},
            {{"Skill3_1", O, kOther, 0.5f, false, 1, "Morrek_Skill3_1", std::nullopt, std::nullopt},
             {"Skill3_2", O, kOther, 0.5f, true, 1, "Morrek_Skill3_2", std::nullopt, std::nullopt}},
            {{"Skill2", U, Launch::Shot, "Morrek_Skill2", kUlt, 1, From::UltimateParticle, Hides::Ultimate}},
            {}};
}

KitRow Tessaly50() {
    return {"Tessaly50",
            69,
            {1.3f, 1.0f, true, true},
            {0.8f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::StandingShot, "Tessaly50_Skill2", kUlt, 1, From::Target},
             {"Skill3", O, Launch::Shot, "Tessaly50_Skill3", kOther, 1, From::OtherSkillParticle, Hides::OtherSkill}},
            {}};
}

// Unlike kit 50, the ultimate here launches from its emitter and the kit has a StartTele row,
// which is the row that names the ultimate as hidden; the Skill2 row leaves that member at its
// default.
KitRow Tessaly51() {
    return {"Tessaly51",
            70,
            {1.2f, 1.0f, true, false},
            {0.8f, 1.0f, true, true},
            {},
            {{"Skill2", U, Launch::StandingShot, "Tessaly51_Skill2", kUlt, 1, From::UltimateEmitter},
             {"Skill3", O, Launch::Shot, "Tessaly51_Skill3", kOther, 1, From::OtherSkillParticle, Hides::OtherSkill}},
            {{"StartTele", U, true, 1.0f, Hides::Ultimate, true, false, true, true}}};
}

// The function-local static is built on the first call and lives until the program ends, so the
// returned reference stays valid and depends on no other global's initialization order.
const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Urgath47(),   Urgath48(),  Morrek49(67),
                                             Morrek49(68), Tessaly50(), Tessaly51()};
    return kits;
}

// Kits 48 and 49 land hits of their own; the others only launch shots and beams, which the
// test pool's copies never land.
class UrgathMorrekTessalySymmetryTest : public SideSymmetryTest {};

// The flag is worked out from the ids, not read from the hit lists above, so giving a kit its
// first hit row or removing its last means changing this condition too. Id 67 has Skill3_1 and
// passes true; id 69 has an empty list and passes false.
TEST_P(UrgathMorrekTessalySymmetryTest, BothSidesPlayTheSameFight) {
    const int id = GetParam();
    ExpectTheSameFightOnBothSides(id == 66 || id == 67 || id == 68);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(UrgathMorrekTessaly, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

// These ids are written by hand, so a row added to Kits() gets no symmetry case until its id is
// added here.
INSTANTIATE_TEST_SUITE_P(Kits, UrgathMorrekTessalySymmetryTest, ::testing::Values(65, 66, 67, 68, 69, 70),
                         SymmetryCaseName);
