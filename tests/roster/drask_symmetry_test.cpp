#include <string>

#include "tests/roster/SideSymmetryFixture.h"

// Kit 6 plays the same fight on both sides; it has no hit events of its own.
class DraskSideSymmetryTest : public SideSymmetryTest {};

TEST_P(DraskSideSymmetryTest, BothSidesPlayTheSameFight) { PlayBothSides(GetParam() == 10); }

INSTANTIATE_TEST_SUITE_P(DraskKits, DraskSideSymmetryTest, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Id" + std::to_string(info.param); });
