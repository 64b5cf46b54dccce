#include "tests/roster/SideSymmetryFixture.h"

// Kits 11 to 14 play the same fight on both sides, on the normal and the form id of each
// (kit 12, ids 15 and 16, fires two shots and lands no hit of its own).
INSTANTIATE_TEST_SUITE_P(Mekron, SideSymmetryTest, ::testing::Values(13, 14, 15, 16, 17, 18, 19, 20), SymmetryCaseName);
