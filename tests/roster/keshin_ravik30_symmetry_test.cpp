#include "tests/roster/SideSymmetryFixture.h"

// Kits 26 to 30 (ids 37 to 41) play the same fight on both sides. Kits 27 and 28 land hits of
// their own when the opponent stands; kits 26, 29 and 30 only launch.
class KeshinRavik30SymmetryTest : public SideSymmetryTest {};

TEST_P(KeshinRavik30SymmetryTest, BothSidesPlayTheSameFight) {
    ExpectTheSameFightOnBothSides(GetParam() == 38 || GetParam() == 39);
}

INSTANTIATE_TEST_SUITE_P(KeshinRavik30, KeshinRavik30SymmetryTest, ::testing::Values(37, 38, 39, 40, 41),
                         SymmetryCaseName);
