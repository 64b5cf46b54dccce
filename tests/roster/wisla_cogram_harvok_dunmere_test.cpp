/*
 * Describes four kits as rows of expected charges, hits, launches and moves, and feeds them to two
 * parameterized suites from the shared fixtures. Each builder takes the id, so a kit's two ids
 * share one description and differ in nothing else. Kits() gathers the rows for the table suite,
 * while the symmetry suite gets its ids from a separate range that has to be kept in step.
 */
#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kits 43 to 46 (roster numbers 43 to 46, each on its normal and its form id) in the kit
// table, and both sides of each playing one fight.

namespace {

KitRow Wisla43(int id) {
    return {"Wisla43",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Particle, "Wisla_Skill2", kUlt, 1, From::UltimateParticle, Hides::Ultimate,
              std::nullopt, "", From::UltimateEmitter},
             {"Skill3", O, Launch::StandingShot, "Wisla_Skill3", kOther, 1, From::Target, Hides::OtherSkill}},
            {}};
}

// Both launches name two origins, in opposite order: the ultimate has its particle first and its
// emitter last, the other skill the reverse. Swapping them would still compile, as both members
// are of type From.
KitRow Cogram44(int id) {
    return {"Cogram44",
            id,
            {1.2f, 1.0f, true, false},
            {1.2f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Particle, "Cogram_Skill2", kUlt, 1, From::UltimateParticle, Hides::Ultimate,
              std::nullopt, "", From::UltimateEmitter},
             {"Skill3", O, Launch::Shot, "Cogram_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill,
              std::nullopt, "", From::OtherSkillParticle}},
            {}};
}

// The single hit carries the other skill's whole damage and pushes. Each ultimate shot carries a
// seventh, so six plain shots and one pushing shot would add up to the full amount.
KitRow Harvok45(int id) {
    return {
        "Harvok45",
        id,
        {1.5f, 1.0f, false, true},
        {0.8f, 1.0f, true, false},
        {{"DmgToTargetPush", O, kOther, 1, true, 1, "Harvok_Skill3Effect", std::nullopt, RangeSlot::Skill3}},
        // Two events of one key, told apart by the push alone; the exit has hidden the particle.
        {{"Skill2", U, Launch::Shot, "Harvok_Skill2", kUlt, 1.0f / 7, From::UltimateParticle, Hides::Nothing, false},
         {"Skill2_1", U, Launch::Shot, "Harvok_Skill2", kUlt, 1.0f / 7, From::UltimateParticle, Hides::Nothing, true}},
        {{"StartTele", O, true, 3.5f, Hides::OtherSkill, true, false, true, true}}};
}

// The three hit events and the standing shot all carry an eleventh of the other skill's damage, so
// the share has to change in all four rows together. The first effect has no scatter radius, the
// second has 0.3. The keys start with Delmak, not with the row's name.
KitRow Dunmere46(int id) {
    return {"Dunmere46",
            id,
            {0.8f, 1.2f, false, false},
            {0.8f, 1.0f, true, true},
            {{"DmgToTarget1", O, kOther, 1.0f / 11, false, 1, "Delmak_Skill3Effect1", std::nullopt, RangeSlot::Skill3},
             {"DmgToTarget", O, kOther, 1.0f / 11, false, 1, "Delmak_Skill3Effect2", 0.3f, RangeSlot::Skill3},
             {"DmgToTargetPush", O, kOther, 1.0f / 11, true, 1, "Delmak_Skill3Effect2", 0.3f, RangeSlot::Skill3}},
            {{"Skill2", U, Launch::Shot, "Delmak_Skill2", kUlt, 1.0f / 7, From::UltimateParticle, Hides::Ultimate},
             {"Skill3", O, Launch::StandingShot, "Delmak_Skill3", kOther, 1.0f / 11, From::Target}},
            {{"DashEffect", O, false, 2.0f, Hides::OtherSkill, false, false, false}}};
}

// Holds ids 57 to 64, two rows for each kit. The symmetry suite's Range(57, 65) excludes its end,
// so a row with an id beyond 64 would get table cases but no symmetry case until that bound moves.
const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Wisla43(57),  Wisla43(58),  Cogram44(59),  Cogram44(60),
                                             Harvok45(61), Harvok45(62), Dunmere46(63), Dunmere46(64)};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(WislaCogramHarvokDunmere, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

// Kits 43 and 44 launch only; 45 and 46 land hits of their own.
INSTANTIATE_TEST_SUITE_P(WislaCogramHarvokDunmere, SideSymmetryTest, ::testing::Range(57, 65), SymmetryCaseName);
