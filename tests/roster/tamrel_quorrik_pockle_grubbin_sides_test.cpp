#include "tests/roster/SideSymmetryFixture.h"

// Kits 20, 22, 24 and 25 play the same fight on both sides, on their normal and form ids.
INSTANTIATE_TEST_SUITE_P(TamrelQuorrikPockleGrubbin, SideSymmetryTest,
                         ::testing::Values(29, 30, 31, 32, 33, 34, 35, 36), SymmetryCaseName);
