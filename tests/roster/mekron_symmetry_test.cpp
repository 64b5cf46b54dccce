#include <string>

#include "tests/roster/SideSymmetryFixture.h"

// Kits 11 to 14 play the same fight on both sides, on the normal and the form id of each.
class MekronSideSymmetryTest : public SideSymmetryTest {};

TEST_P(MekronSideSymmetryTest, BothSidesPlayTheSameFight) {
    // Kit 12 (ids 15 and 16) fires two shots and lands no hit of its own.
    ExpectTheSameFightOnBothSides(GetParam() != 15 && GetParam() != 16);
}

INSTANTIATE_TEST_SUITE_P(Mekron, MekronSideSymmetryTest, ::testing::Values(13, 14, 15, 16, 17, 18, 19, 20),
                         [](const ::testing::TestParamInfo<int>& info) { return "Id" + std::to_string(info.param); });
