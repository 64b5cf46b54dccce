// Kits 11 to 14 (roster numbers 11 to 14, each on its normal and its form id) in the kit
// table, on both sides.

#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"

namespace {

using namespace kit_table;

// Both of the kit's ids build this same row, so a value changed here changes for the normal and
// the form id alike. The plain hit and the push each deal a quarter of the ultimate.
KitRow Mekron16(int id) {
    return {"Mekron16",
            id,
            {1.5f, 1.0f, true, false},
            {1.5f, 1.0f, true, false},
            {{"DmgToTarget", U, kUlt, 0.25f, false, 1, "Mekron16_Skill2Effect1", 0.5f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 0.25f, true, 1, "Mekron16_Skill2Effect2", 0.5f, RangeSlot::Skill2}},
            {{"Skill3", O, Launch::Beam, "Mekron16_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {{"StartTele", U, true, 1.0f, Hides::Ultimate, false, false, true, true}}};
}

// No hit rows: both skills deal their damage through the shots they launch, each with its skill's
// whole share.
KitRow Mekron17(int id) {
    return {"Mekron17",
            id,
            {1.5f, 1.0f, true, false},
            {1.5f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Shot, "Mekron17_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::Shot, "Mekron17_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

// Both skills teleport 1 short, so from x = -3 an opponent at 3 is met at 2. The ultimate's second
// jump has no row here; the steps test plays it. Shares are written 1.0f / 5 because 1 / 5 would
// be integer division and give 0.
KitRow Mekron18(int id) {
    return {"Mekron18",
            id,
            {1.5f, 1.0f, true, true},
            {0.9f, 1.0f, true, true},
            {{"DmgToTarget", U, kUlt, 1.0f / 5, false, 1, "Mekron18_Skill2Effect1", 0.5f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 5, true, 1, "Mekron18_Skill2Effect2", 0.5f, RangeSlot::Skill2}},
            {{"Skill3", O, Launch::Beam, "Mekron18_Skill3", kOther, 1, From::OtherSkillEmitter}},
            {{"StartTele", U, true, 1.0f, Hides::Ultimate, false, false, true, true},
             {"StartTele2", O, true, 1.0f, Hides::OtherSkill, false, false, true, true}}};
}

// The other skill's two hits have no range slot, so they land at whatever distance; its beam deals
// a sixth as well. The dash stops 2 short: from -3 towards 3 it ends at 1.
KitRow Mekron21(int id) {
    return {"Mekron21",
            id,
            {1.5f, 1.3f, true, false},
            {0.9f, 1.0f, false, true},
            {{"DmgToTarget", O, kOther, 1.0f / 6, false, 1, "HitAtkFx", 0.5f, std::nullopt},
             {"DmgToTargetPush", O, kOther, 1.0f / 6, true, 0.5f, "HitAtkFx", 0.5f, std::nullopt}},
            {{"Skill2", U, Launch::Shot, "Mekron21_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::Beam, "Mekron21_Skill3", kOther, 1.0f / 6, From::OtherSkillEmitter}},
            {{"DashSkill", O, false, 2.0f, Hides::Nothing, false, true, true}}};
}

// The rows are static because the test cases point at them and need them alive while the tests
// run.
const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Mekron16(13), Mekron16(14), Mekron17(15), Mekron17(16),
                                             Mekron18(17), Mekron18(18), Mekron21(19), Mekron21(20)};
    return kits;
}

}  // namespace

// A kit missing from Kits() gets no table case, and no test here reports the gap.
INSTANTIATE_TEST_SUITE_P(Mekron, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);
