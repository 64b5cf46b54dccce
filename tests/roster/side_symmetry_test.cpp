#include <string>

#include "tests/roster/SideSymmetryFixture.h"

// Every kit but kit 1 (ids 2 and 3: beam and shot only) lands hits of its own when the
// opponent stands.
TEST_P(SideSymmetryTest, BothSidesPlayTheSameFight) { PlayBothSides(GetParam() != 2 && GetParam() != 3); }

INSTANTIATE_TEST_SUITE_P(Kits, SideSymmetryTest, ::testing::Values(2, 3, 4, 5, 6, 11, 12, kDefaultsKit),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == kDefaultsKit ? std::string("Defaults")
                                                               : "Id" + std::to_string(info.param);
                         });
