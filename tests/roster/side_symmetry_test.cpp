#include "tests/roster/SideSymmetryFixture.h"

TEST_P(SideSymmetryTest, BothSidesPlayTheSameFight) {
    // Every kit but those of launches only lands hits of its own when the opponent stands.
    ExpectTheSameFightOnBothSides(!LaunchesOnly(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Kits, SideSymmetryTest, ::testing::Values(2, 3, 4, 5, 6, 11, 12, kDefaultsKit),
                         SymmetryCaseName);
