/*
 * Pins the numbers and names of EffectEnum. Assets store effects as numbers, so a member inserted
 * or removed in the middle would shift the meaning of those after it. One test checks chosen
 * members against fixed values, and the other walks the whole range and checks that names and
 * values map to each other one to one.
 */
#include "fight/EffectEnum.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

using Names = engine::EnumNames<EffectEnum>;

// Values run without gaps from 0 to 239, which makes 240 the first one without a name.
constexpr int kMemberCount = 240;

TEST(EffectEnum, MembersHaveTheirValuesAndNames) {
    struct Case {
        EffectEnum member;
        int value;
        const char* name;
    };
    // Checks each sample three ways: member to number, member to name, and name back to member.
    for (const Case& c : {Case{EffectEnum::HitAtkFx, 0, "HitAtkFx"}, Case{EffectEnum::BlinkEffect, 4, "BlinkEffect"},
                          Case{EffectEnum::Talvo1_Skill2, 5, "Talvo1_Skill2"},
                          Case{EffectEnum::Drask9_Skill2_1Effect, 29, "Drask9_Skill2_1Effect"},
                          Case{EffectEnum::Sevrin_SkillOrvane, 81, "Sevrin_SkillOrvane"},
                          Case{EffectEnum::HitSkillOrvaneForAll, 82, "HitSkillOrvaneForAll"},
                          Case{EffectEnum::Ravik31_SkillEffect, 105, "Ravik31_SkillEffect"},
                          Case{EffectEnum::Delmak_Skill3Effect2, 149, "Delmak_Skill3Effect2"},
                          Case{EffectEnum::Virrow_Skill3Effect, 199, "Virrow_Skill3Effect"},
                          Case{EffectEnum::EliteCam1_Skill2, 200, "EliteCam1_Skill2"},
                          Case{EffectEnum::EliteCam10_Skill2_2Effect, 222, "EliteCam10_Skill2_2Effect"},
                          Case{EffectEnum::CustomWarriors_Skill2, 223, "CustomWarriors_Skill2"},
                          Case{EffectEnum::CustomPirate_Skill3, 233, "CustomPirate_Skill3"},
                          Case{EffectEnum::CustomGod_Skill3, 239, "CustomGod_Skill3"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.member), c.value);
        EXPECT_EQ(Names::Name(c.member), c.name);
        EXPECT_EQ(Names::Parse(c.name), c.member);
    }
}

// The pool keys every queue and tags every copy by name, so each value must have exactly
// one name and the name must lead back to it.
TEST(EffectEnum, EveryValueHasOneNameThatLeadsBack) {
    std::set<std::string_view> seen;
    for (int value = 0; value < kMemberCount; ++value) {
        const auto member = static_cast<EffectEnum>(value);
        const std::string_view name = Names::Name(member);
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_EQ(Names::Parse(name), member) << name;
        // The insert fails if an earlier value already had this name.
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    // The values just past either end have an empty name.
    EXPECT_EQ(Names::Name(static_cast<EffectEnum>(kMemberCount)), "");
    EXPECT_EQ(Names::Name(static_cast<EffectEnum>(-1)), "");
    // Parsing is case-sensitive: only the last letter differs from HitAtkFx.
    EXPECT_FALSE(Names::Parse("HitAtkFX"));
}

}  // namespace
