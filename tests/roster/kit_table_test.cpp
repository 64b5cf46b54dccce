/*
 * Builds a table of expected values, one row per roster id, and runs the same parameterised check
 * over it. Kits that two ids carry get a small builder function; the others are written straight
 * into the table. The rows pass through CasesOf to become the suite's parameters, and each
 * resulting case makes one CheckKit call.
 */
#include <string>
#include <vector>

#include "tests/roster/KitTableFixture.h"

// The table test, and its rows for kits 1, 3, 4, 5 and 10.

namespace {

// Ids 2 and 3 share every number here and differ only in the two keys passed in. Both rows keep
// the name "Talvo1", so the id tells them apart. Initialisation is positional, so the empty lists
// must stay to hold their places.
KitRow Talvo1(int id, const char* beam, const char* shot) {
    return {"Talvo1",
            id,
            {1.5f, 1.0f, true, true},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Beam, beam, kUlt, 1, From::UltimateEmitter},
             {"Skill3", O, Launch::Shot, shot, kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

// The two hit rows differ only in the push flag and effect key. Writing 1.0f / 11 keeps the
// division in float, about 0.0909; 1 / 11 would give 0.
KitRow Pemmo10(int id) {
    return {"Pemmo10",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, false, true},
            {{"DmgToTarget", O, kOther, 1.0f / 11, false, 1, "Pemmo10_Skill3Effect1", 0.7f, RangeSlot::Skill3},
             {"DmgToTargetPush", O, kOther, 1.0f / 11, true, 1, "Pemmo10_Skill3Effect2", 0.7f, RangeSlot::Skill3}},
            {{"Skill2", U, Launch::Shot, "Pemmo10_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate}},
            {{"StartTele", O, true, 1.5f, Hides::OtherSkill, false, false, true, true}}};
}

// The unnamed namespace keeps this apart from the functions of the same name in sibling tests.
const std::vector<KitRow>& Kits() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<KitRow> kits = {
        Talvo1(2, "Talvo1_Skill2", "Talvo1_Skill3"),
        Talvo1(3, "Talvo2_Skill2", "Talvo2_Skill3"),
        {"Talvo3",
         4,
         {1.5f, 1.3f, true, true},
         {0.9f, 1.0f, true, false},
         {{"DmgToTarget", O, kOther, 1.0f / 5, false, 0.7f, "Talvo3_Skill3Effect", 1.0f, RangeSlot::Skill3},
          {"DmgToTargetPush", O, kOther, 1.0f / 5, true, 0.7f, "Talvo3_Skill3Effect", 1.0f, RangeSlot::Skill3}},
         {{"Skill2", U, Launch::StandingShot, "Talvo3_Skill2", kUlt, 1, From::Fighter}},
         {{"StartTele", U, true, 2.0f, Hides::Ultimate, true, false, true, true},
          {"DashSkill", O, false, 0.1f, Hides::OtherSkill}}},
        {"Talvo4",
         5,
         {1.5f, 1.0f, true, true},
         {0.9f, 1.0f, true, true},
         {{"Skill2", U, kUlt, 0.5f, false, 1.5f, "Talvo4_Skill2Effect", std::nullopt, RangeSlot::Skill2},
          {"DmgToTargetPush", U, kUlt, 0.5f, true, 1, "Talvo4_Skill2Effect", std::nullopt, RangeSlot::Skill2_1},
          {"DmgToTarget2", O, kOther, 1.0f / 7, false, 1, "HitAtkFx", 0.4f, RangeSlot::Skill3},
          {"DmgToTargetPush2", O, kOther, 1.0f / 7, true, 1, "HitAtkFx", 0.4f, RangeSlot::Skill3}},
         {{"Skill3", O, Launch::Beam, "Talvo4_Skill3", kOther, 1.0f / 7, From::OtherSkillEmitter}},
         {{"DashSkill", U, false, 1.5f, Hides::Nothing},
          {"StartTele", O, true, 1.0f, Hides::OtherSkill, true, true, true, false}}},
        {"Talvo5",
         6,
         {1.5f, 1.0f, true, true},
         {0.9f, 1.0f, true, true},
         {{"DmgToTarget", O, kOther, 1.0f / 13, false, 1, "HitAtkFx", 0.4f, std::nullopt},
          {"DmgToTargetPush", O, kOther, 1.0f / 13, true, 1, "HitAtkFx", 0.4f, std::nullopt}},
         {{"Skill2", U, Launch::Shot, "Talvo5_Skill2", kUlt, 1, From::UltimateEmitter},
          {"Skill3", O, Launch::Beam, "Talvo5_Skill3", kOther, 1.0f / 13, From::OtherSkillEmitter}},
         {{"StartTele", O, true, 1.0f, Hides::OtherSkill, true, false, false, true}}},
        Pemmo10(11),
        Pemmo10(12),
    };
    return kits;
}

}  // namespace

// Sibling tests instantiate this suite with their own rows and no body, so they rely on this one
// being linked in.
TEST_P(KitTableTest, SkillsTakeTheValuesOfTheirKit) { CheckKit(); }

// Googletest needs a distinct name for each case under this prefix.
INSTANTIATE_TEST_SUITE_P(Kits, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);
