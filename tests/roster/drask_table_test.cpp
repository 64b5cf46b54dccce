/*
 * Sets out as data what the charges, hits, launches and teleport of these kits should be, with no
 * test body of its own. Drask6 builds two rows that differ only in id and beam, Kits adds those of
 * kits 8 and 9, and the instantiation at the end passes them through CasesOf to KitTableTest.
 */
#include <vector>

#include "tests/roster/KitTableFixture.h"

// Kits 6, 8 and 9 in the table, both sides: kit 6 for roster numbers 6 and 7, each with its
// own beam.

namespace {

// The nullopt and the empty string only fill the places before the last value, which has the burst
// aimed from the charge particle though it leaves the emitter.
KitRow Drask6(int id, const char* beam) {
    return {"Drask6",
            id,
            {1.5f, 1.0f, true, true},
            {0.9f, 1.0f, true, true},
            {},
            {{"Skill2", U, Launch::Particle, "Drask6_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate,
              std::nullopt, "", From::UltimateParticle},
             {"Skill3", O, Launch::Beam, beam, kOther, 1, From::OtherSkillEmitter}},
            {}};
}

const std::vector<KitRow>& Kits() {
    // Kit 9's two shots share one key at half the damage each; their closing flags fix the push,
    // the first without and the second with it.
    static const std::vector<KitRow> kits = {
        Drask6(7, "Drask6_Skill3"),
        Drask6(8, "Drask8_Skill3"),
        {"Drask8",
         9,
         {1.5f, 1.0f, true, true},
         {0.9f, 1.0f, true, true},
         {},
         {{"Skill2", U, Launch::Shot, "Drask8_Skill2", kUlt, 1, From::UltimateEmitter},
          {"Skill3", O, Launch::Beam, "Drask8_Skill3", kOther, 1, From::OtherSkillEmitter}},
         {}},
        {"Drask9",
         10,
         {1.5f, 1.0f, true, true},
         {0.9f, 1.0f, true, true},
         {{"DmgToTarget", U, kUlt, 1.0f / 3, false, 1, "Drask9_Skill2_1Effect", 0.4f, RangeSlot::Skill2},
          {"DmgToTargetPush", U, kUlt, 1.0f / 3, true, 1, "Drask9_Skill2_2Effect", 0.4f, RangeSlot::Skill2}},
         {{"Skill3", O, Launch::Shot, "Drask9_Skill3", kOther, 0.5f, From::OtherSkillParticle, Hides::OtherSkill,
           false},
          {"Skill3B", O, Launch::Shot, "Drask9_Skill3", kOther, 0.5f, From::OtherSkillParticle, Hides::OtherSkill,
           true}},
         {{"StartTele", U, true, 1.0f, Hides::Ultimate, false, false, false, true}}},
    };
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DraskKits, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);
