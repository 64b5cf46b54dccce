// Kits 37 to 41 (ids 51 to 55) and roster 42 (id 56, on kit 41) in the kit table, on both
// sides, and both sides of each playing one fight.

#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

namespace {

using namespace kit_table;

KitRow Marlo37() {
    return {"Marlo37",
            51,
            {1.5f, 1.5f, true, false},
            {0.8f, 1.0f, true, true},
            {// One sixteenth of the ultimate each, not a sixth.
             {"DmgToTarget", U, kUlt, 1.0f / 16, false, 1, "Marlo37_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 16, true, 1, "Marlo37_Skill2Effect", 0.3f, RangeSlot::Skill2},
             // Landed by its box: no flag to wait for, on the target itself.
             {"Skill3Hit", O, kOther, 1, true, 1, "Marlo37_Skill3Effect", std::nullopt, std::nullopt}},
            {},
            {{"StartTele", U, true, 2.5f, Hides::Ultimate, true, false, true, true}}};
}

KitRow Marlo38() {
    return {"Marlo38",
            52,
            {0.8f, 1.0f, true, false},
            {0.8f, 1.5f, true, true},
            {{"Skill2", U, kUlt, 1, true, 1, "Marlo38_Skill2Effect", std::nullopt, RangeSlot::Skill2},
             {"Skill3Hit", O, kOther, 1, true, 1, "Marlo38_Skill3Effect", std::nullopt, std::nullopt}},
            {},
            {{"StartTele", U, true, 1.0f, Hides::Ultimate, true, false, true, true}}};
}

KitRow Tesken39() {
    return {"Tesken39",
            53,
            {1.2f, 1.0f, true, false},
            {0.9f, 1.0f, false, false},
            {{"Skill2", U, kUlt, 1, true, 1, "Tesken39_Skill2Effect", 0.3f, RangeSlot::Skill2},
             // The other skill's hits have no box: they land however far the opponent is.
             {"DmgToTarget", O, kOther, 0.5f, false, 1, "Tesken39_Skill3Effect", 0.3f, std::nullopt},
             {"DmgToTargetPush", O, kOther, 0.5f, true, 1, "Tesken39_Skill3Effect", 0.3f, std::nullopt}},
            {},
            {{"DashEffect", U, false, 1.0f, Hides::Ultimate, false, false, true, false},
             {"StartTele", O, true, 1.0f, Hides::OtherSkill, true, false, true, true}}};
}

KitRow Tesken40() {
    return {"Tesken40",
            54,
            {0.8f, 1.5f, true, true},
            {0.9f, 1.0f, false, true},
            {{"DmgToTarget", U, kUlt, 1.0f / 9, false, 1, "Tesken40_Skill2Effect1", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 9, true, 1, "Tesken40_Skill2Effect2", std::nullopt, RangeSlot::Skill2},
             // The ultimate's plain hit effect, not an effect of the other skill's own.
             {"DmgToTarget2", O, kOther, 0.5f, false, 1, "Tesken40_Skill2Effect1", 0.3f, RangeSlot::Skill3}},
            {},
            {{"DashEffect", U, false, 1.0f, Hides::Nothing, false, false, false, false},
             {"StartTele", O, true, 3.0f, Hides::OtherSkill, true, false, true, true}}};
}

// Roster 41's template deals the whole ultimate damage with each hit, roster 42's half of it.
KitRow Belloc41(int id, float ultimateShare) {
    return {"Belloc41",
            id,
            {1.2f, 1.0f, true, false},
            {1.2f, 1.0f, true, false},
            {{"DmgToTargetPush", U, kUlt, ultimateShare, true, 1, "Belloc_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTarget2", O, kOther, 1.0f / 11, false, 1, "Belloc_Skill3Effect1", 0.3f, RangeSlot::Skill3},
             {"DmgToTargetPush2", O, kOther, 1.0f / 11, true, 1, "Belloc_Skill3Effect2", 0.3f, RangeSlot::Skill3}},
            {},
            {{"StartTele", U, true, 2.0f, Hides::Both, true, false, true, true},
             {"StartTele", O, true, 2.0f, Hides::Both, true, false, true, true}}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Marlo37(),  Marlo38(),          Tesken39(),
                                             Tesken40(), Belloc41(55, 1.0f), Belloc41(56, 0.5f)};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(MarloTeskenBelloc, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(MarloTeskenBelloc, SideSymmetryTest, ::testing::Values(51, 52, 53, 54, 55, 56),
                         SymmetryCaseName);
