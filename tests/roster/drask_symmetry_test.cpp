#include <string>

#include "tests/roster/SideSymmetryFixture.h"

// Kits 6, 8 and 9 play the same fight on both sides; of them only kit 9 has hit events of
// its own.
class DraskSideSymmetryTest : public SideSymmetryTest {};

TEST_P(DraskSideSymmetryTest, BothSidesPlayTheSameFight) { PlayBothSides(GetParam() == 10); }

INSTANTIATE_TEST_SUITE_P(DraskKits, DraskSideSymmetryTest, ::testing::Values(7, 8, 9, 10),
                         [](const ::testing::TestParamInfo<int>& info) { return "Id" + std::to_string(info.param); });
