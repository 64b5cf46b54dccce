#include <string>

#include "tests/roster/SideSymmetryFixture.h"

// Kits 6 and 8 play the same fight on both sides; they have no hit events of their own.
class DraskSideSymmetryTest : public SideSymmetryTest {};

TEST_P(DraskSideSymmetryTest, BothSidesPlayTheSameFight) { PlayBothSides(GetParam() == 10); }

INSTANTIATE_TEST_SUITE_P(DraskKits, DraskSideSymmetryTest, ::testing::Values(7, 8, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "Id" + std::to_string(info.param); });
