/*
 * Checks the mapping between enum members and their names in both directions, at compile time and
 * at run time, for an enum with a gap in its values.
 */
#include "engine/json/EnumNames.h"

#include <gtest/gtest.h>

namespace effects {

// Smoke follows HitBig and is 6, so 1 to 4 belong to no member; the 3 used below falls there.
enum class EffectKind { HitSmall, HitBig = 5, Smoke };
ENGINE_ENUM_NAMES(EffectKind, HitSmall, HitBig, Smoke);

}  // namespace effects

namespace {

using effects::EffectKind;
using Names = engine::EnumNames<EffectKind>;

static_assert(Names::Name(EffectKind::Smoke) == "Smoke");

TEST(EnumNames, MapsEveryMemberBothWays) {
    for (const auto& [value, name] : {std::pair{EffectKind::HitSmall, "HitSmall"},
                                      std::pair{EffectKind::HitBig, "HitBig"}, std::pair{EffectKind::Smoke, "Smoke"}}) {
        EXPECT_EQ(Names::Name(value), name);
        EXPECT_EQ(Names::Parse(name), value);
    }
}

TEST(EnumNames, UnknownValuesAndNamesFindNothing) {
    EXPECT_EQ(Names::Name(static_cast<EffectKind>(3)), "");
    EXPECT_FALSE(Names::Parse("hitsmall"));
    EXPECT_FALSE(Names::Parse(""));
    EXPECT_FALSE(Names::Parse("Smoke "));
}

}  // namespace
