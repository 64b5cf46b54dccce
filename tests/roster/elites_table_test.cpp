// The ten campaign elites (the first elite id of each campaign, and campaign 5's second one
// with its other beam) in the kit table: the computer's side only, and the ultimate only, as
// they have no other skill.

#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"

namespace {

using namespace kit_table;

// Every elite charges its ultimate with a zoom of 1.2 for 1 s, frozen itself.
constexpr ChargeRow kCharge{1.2f, 1.0f, true, false};
// An elite never charges another skill: its row is not played.
constexpr ChargeRow kNoOtherSkill{};

KitRow Shot(const char* name, int id, const char* key, ChargeRow charge, Hides hides) {
    return {
        name, id, charge, kNoOtherSkill, {}, {{"Skill2", U, Launch::Shot, key, kUlt, 1, From::UltimateEmitter, hides}},
        {}};
}

// A teleport strike: the ultimate's particle hidden, no freeze, an opponent stopped only in
// its hit reaction, a blink at the start.
MoveRow Teleport(float distance) { return {"StartTele", U, true, distance, Hides::Ultimate, false, false, true, true}; }
MoveRow Dash(float lasts) { return {"DashEffect", U, false, 1, Hides::Ultimate, false, false, true, false, lasts}; }

// The pair of hit events of a strike: a share of the ultimate damage each, the first scattered
// within 0.7 of the opponent.
std::vector<HitRow> Hits(const char* key, const char* pushKey, float share, std::optional<float> pushScatter,
                         std::optional<RangeSlot> guard) {
    return {{"DmgToTarget", U, kUlt, share, false, 1, key, 0.7f, guard},
            {"DmgToTargetPush", U, kUlt, share, true, 1, pushKey, pushScatter, guard}};
}

KitRow Beam(int id, const char* key) {
    return {"EliteCam5", id,
            kCharge,     kNoOtherSkill,
            {},          {{"Skill2", U, Launch::Beam, key, kUlt, 1, From::UltimateEmitter, Hides::Ultimate}},
            {}};
}

const std::vector<KitRow>& Elites() {
    constexpr auto f2 = RangeSlot::Skill2;
    static const std::vector<KitRow> elites = {
        Shot("EliteCam1", 201, "EliteCam1_Skill2", kCharge, Hides::Ultimate),
        {"EliteCam2",
         217,
         kCharge,
         kNoOtherSkill,
         // The pushing hit lands exactly on the opponent; neither waits for a box.
         Hits("EliteCam2_Skill2Effect1", "EliteCam2_Skill2Effect2", 1.0f / 12, std::nullopt, std::nullopt),
         {},
         {Teleport(1)}},
        // Its charge's end hides the particle, its shot nothing.
        Shot("EliteCam3", 233, "EliteCam3_Skill2", {1.2f, 1.0f, true, true}, Hides::Nothing),
        {"EliteCam4",
         249,
         kCharge,
         kNoOtherSkill,
         {},
         {{"Skill2_1", U, Launch::Shot, "EliteCam4_Skill2_1", kUlt, 1.0f / 3, From::UltimateEmitter, Hides::Ultimate},
          {"Skill2_2", U, Launch::Shot, "EliteCam4_Skill2_2", kUlt, 1.0f / 3, From::UltimateEmitter, Hides::Nothing}},
         {}},
        Beam(265, "EliteCam5_1_Skill2"),
        Beam(268, "EliteCam5_2_Skill2"),
        // Two shots of one key from the elite's two emitters; the second pushes and hides the
        // ultimate's particle.
        {"EliteCam6",
         281,
         kCharge,
         kNoOtherSkill,
         {},
         {{"Skill2_1", U, Launch::Shot, "EliteCam6_Skill2", kUlt, 0.5f, From::OwnEmitter, Hides::Nothing, false,
           "parSkill2_1"},
          {"Skill2_2", U, Launch::Shot, "EliteCam6_Skill2", kUlt, 0.5f, From::OwnEmitter, Hides::Ultimate, true,
           "parSkill2_2"}},
         {}},
        {"EliteCam7",
         297,
         kCharge,
         kNoOtherSkill,
         {{"DmgToTargetPush", U, kUlt, 1, true, 1, "EliteCam7_Skill2Effect", std::nullopt, f2}},
         {},
         {Dash(0.3f)}},
        {"EliteCam8",
         313,
         kCharge,
         kNoOtherSkill,
         Hits("EliteCam8_Skill2_1Effect", "EliteCam8_Skill2_2Effect", 1.0f / 12, 0.7f, f2),
         {},
         {Teleport(1.5f)}},
        {"EliteCam9",
         329,
         kCharge,
         kNoOtherSkill,
         Hits("EliteCam9_Skill2_1Effect", "EliteCam9_Skill2_2Effect", 1.0f / 10, 0.7f, f2),
         {},
         {Teleport(1.5f)}},
        {"EliteCam10",
         345,
         {1.2f, 1.1f, true, false},
         kNoOtherSkill,
         Hits("EliteCam10_Skill2_1Effect", "EliteCam10_Skill2_2Effect", 1.0f / 10, 0.7f, f2),
         {},
         {Dash(0.6f)}},
    };
    return elites;
}

std::vector<TableCase> ComputerSide() {
    std::vector<TableCase> cases;
    for (const KitRow& elite : Elites()) cases.push_back({&elite, false});
    return cases;
}

class EliteTableTest : public KitTableTest {};

TEST_P(EliteTableTest, TheUltimateTakesTheValuesOfTheElite) { CheckSkill(U, Kit().ultimate); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Elites, EliteTableTest, ::testing::ValuesIn(ComputerSide()), CaseName);
