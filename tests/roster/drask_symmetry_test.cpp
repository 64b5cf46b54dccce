#include "tests/roster/SideSymmetryFixture.h"

// Kits 6, 8 and 9 play the same fight on both sides; of them only kit 9 (id 10) has hit
// events of its own.
INSTANTIATE_TEST_SUITE_P(DraskKits, SideSymmetryTest, ::testing::Values(7, 8, 9, 10), SymmetryCaseName);
