#include <vector>

#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

// Kit 15 (ids 21 and 22), a ranged kit: the ultimate a beam, the other skill a shot, both
// charges at their defaults and their exits hiding nothing, so that each charge particle
// stays shown until its launch hides it.

namespace {

using namespace kit_table;

KitRow Vershal15(int id) {
    return {"Vershal15",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Beam, "Vershal_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Ultimate},
             {"Skill3", O, Launch::Shot, "Vershal_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

const std::vector<KitRow>& Rows() {
    static const std::vector<KitRow> rows = {Vershal15(21), Vershal15(22)};
    return rows;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Vershal15, KitTableTest, ::testing::ValuesIn(CasesOf(Rows())), CaseName);
INSTANTIATE_TEST_SUITE_P(Vershal15, SideSymmetryTest, ::testing::Values(21, 22), SymmetryCaseName);
