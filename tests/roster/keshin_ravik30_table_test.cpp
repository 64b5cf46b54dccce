// Kits 26 to 30 (roster numbers 26 to 30, ids 37 to 41) in the kit table, on both sides.

#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"

namespace {

using namespace kit_table;

// The two empty lists say that this kit lands no hits of its own and doesn't teleport: both skills
// deal their whole damage through what they launch.
KitRow Keshin26() {
    return {"Keshin26",
            37,
            {1.5f, 1.0f, true, true},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::StandingShot, "Keshin26_Skill2", kUlt, 1, From::Target},
             {"Skill3", O, Launch::Shot, "Keshin26_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

// The ultimate's damage is split in two: 0.5 goes to the pushing hit, which waits for the Skill2
// box's contact, and 0.5 to the shot, so both must land for the full amount.
KitRow Keshin27() {
    return {"Keshin27",
            38,
            {0.9f, 1.0f, true, false},
            {0.6f, 1.0f, true, false},
            {{"DmgToTargetPush", U, kUlt, 0.5f, true, 1, "Keshin27_Skill2Effect2", 0.3f, RangeSlot::Skill2}},
            {{"Skill2", U, Launch::Shot, "Keshin27_Skill2", kUlt, 0.5f, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::Shot, "Keshin27_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {{"StartTele", U, true, 1.0f, Hides::Ultimate, true, false, true, true}}};
}

// The ultimate launches nothing, so its damage comes from the box-guarded hits alone. The teleport
// row differs from kit 27's only in what it hides; that one waits on game time and the other on
// real time doesn't show here.
KitRow Keshin28() {
    return {
        "Keshin28",
        39,
        {1.5f, 1.0f, true, true},
        {0.9f, 1.0f, true, true},
        // An eleventh each, not a tenth or a twelfth.
        {{"DmgToTarget", U, kUlt, 1.0f / 11, false, 1, "Keshin28_Skill2Effect1", 0.4f, RangeSlot::Skill2},
         {"DmgToTargetPush", U, kUlt, 1.0f / 11, true, 1, "Keshin28_Skill2Effect2", 0.4f, RangeSlot::Skill2}},
        // The other skill's own events, Skill3_1 and Skill3_2, spelled with underscore and digit.
        {{"Skill3_1", O, Launch::Shot, "Keshin28_Skill3_1", kOther, 0.5f, From::OtherSkillEmitter, Hides::OtherSkill},
         // Placed at the other skill's emitter, aimed from the normal shot's.
         {"Skill3_2", O, Launch::Particle, "Keshin28_Skill3_2", kOther, 0.5f, From::OtherSkillEmitter, Hides::Nothing,
          std::nullopt, "", From::ShootPoint}},
        {{"StartTele", U, true, 1.0f, Hides::Nothing, true, false, true, true}}};
}

// Both Skill3 rows share one event and one key, so only push and emitter tell them apart. Each
// takes half the damage: over 4 hits that is 0.125 a hit, and over the pushing shot's 5 it is 0.1.
KitRow Keshin29() {
    return {"Keshin29",
            40,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Beam, "Keshin29_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::Shot, "Keshin29_Skill3", kOther, 0.5f, From::OwnEmitter, Hides::OtherSkill, false,
              "trnTuluc1"},
             {"Skill3", O, Launch::Shot, "Keshin29_Skill3", kOther, 0.5f, From::OwnEmitter, Hides::OtherSkill, true,
              "trnTuluc2"}},
            {}};
}

KitRow Ravik30() {
    return {"Ravik30",
            41,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Particle, "Ravik30_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::Shot, "Ravik30_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

// Built on the first call and kept for the whole run, so the returned reference stays valid. A row
// function left out of this list is never checked.
const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Keshin26(), Keshin27(), Keshin28(), Keshin29(), Ravik30()};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(KeshinRavik30, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);
