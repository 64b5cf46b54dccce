/*
 * Pins the numbers, names and keys that saved data depends on. Enums go into JSON as integers, so
 * moving a member would make an old save mean something else without any read error. Values() and
 * Sequence() turn the small enums into lists of numbers that can be compared whole, while the
 * larger CharacterID is checked through selected members and a sweep over its range. The engine's
 * EnumNames tables are tested in both directions, from value to name and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/Conversation.h"
#include "core/records/DayReward.h"
#include "core/records/IapEnum.h"
#include "core/records/ItemSkill.h"
#include "core/records/ModeNpc.h"
#include "core/records/QuestAchievementEnum.h"
#include "core/records/RewardType.h"
#include "core/records/StaticValue.h"
#include "core/records/TranformState.h"
#include "core/records/UnlockType.h"
#include "engine/json/EnumNames.h"

namespace {

// E is deduced from the braced list, so members of two different enums in one call don't compile.
template <class E>
std::vector<int> Values(std::initializer_list<E> members) {
    std::vector<int> values;
    for (E member : members) values.push_back(static_cast<int>(member));
    return values;
}

// Both ends are included: Sequence(0, 2) gives 0, 1, 2.
std::vector<int> Sequence(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}

// Comparing whole lists checks order, count and start at once. A member inserted in the middle
// shifts the ones after it and fails here; one appended at the end goes unnoticed until it is
// added to the list. For example, a stored reward type of 4 has to go on meaning Ticket.
TEST(SavedEnums, MembersKeepTheirSavedIntegers) {
    using enum UnlockType;
    EXPECT_EQ(Values({None, UnlockCoin, UnlockGems, UnlockAds, UnlockIap, UnlockBySpin, UnlockByDailyReward,
                      UnlockByCampaign, CommingSoon, Gift}),
              Sequence(0, 9));
    EXPECT_EQ(Values({TranformState::CanNotTranform, TranformState::TranformAwaken, TranformState::TranformNewMode}),
              Sequence(0, 2));
    EXPECT_EQ(
        Values({ModeNpc::Easy, ModeNpc::Normal, ModeNpc::Hard, ModeNpc::Extreme, ModeNpc::Training, ModeNpc::Real}),
        Sequence(0, 5));
    EXPECT_EQ(Values({RewardType::Gold, RewardType::Gem, RewardType::Character, RewardType::Packcharacter,
                      RewardType::Ticket}),
              Sequence(0, 4));
    EXPECT_EQ(Values({TypeRewardPopup::Claim, TypeRewardPopup::RewardX2, TypeRewardPopup::RewardX3}), Sequence(0, 2));
    EXPECT_EQ(Values({MissionState::CannotClaim, MissionState::CanClaim, MissionState::Claimed}), Sequence(0, 2));
    EXPECT_EQ(Values({DailyRewardState::UNCLAIMED_AVAILABLE, DailyRewardState::UNCLAIMED_UNAVAILABLE,
                      DailyRewardState::CLAIMED}),
              Sequence(0, 2));
    EXPECT_EQ(Values({IdCharacterTold::PlayerTold, IdCharacterTold::NpcTold}), Sequence(0, 1));
    {
        using enum EnumItemSkill;
        // The inner blocks keep each set of unqualified names to itself, so members of one enum
        // can't clash with those of another.
        EXPECT_EQ(
            Values({SmallPower, HugePower, SmallVitality, HugeVitality, SmallBrutality, HugeBrutality, SmallEnergy,
                    HugeEnergy, SmallRecovery, HugeRecovery, SmallLifeSteal, HugeLifeSteal, TheFury}),
            Sequence(0, 12));
    }
    {
        using enum QuestAchievementEnum;
        EXPECT_EQ(Values({QuestLoginGame, QuestSpin1Time, QuestStory1Time, QuestSurvival1Time, QuestBossHunt1Time,
                          QuestVersus1Time, QuestJoinTournament, QuestCompleteAll, AchieLogin7Day, AchieVersus10Time,
                          AchieSurvival10Time, Achie10TicketUsed, AchieCompelete10Story, AchieWinLoseTournament10Time,
                          AchieSpend10000Gold, AchieSpend100Gem, AchieSpin30Time}),
                  Sequence(0, 16));
    }
}

// The position in this list is the expected value: DreadPack is 4, OneForAllPack 11 and
// ShopGemPack4 19. Order matters as much as spelling, and a new product belongs at the end.
TEST(SavedEnums, ProductsArePositionsOfTheCatalogueAndNamedForEvents) {
    const std::vector<std::string> names = {
        "ConvenientPacks",  "RemoveAds",     "StarterPack",     "UltimateFighterPack", "DreadPack",
        "NinjaMonsterPack", "SidekickPack",  "SeaWarriorsPack", "FiveKingsPack",       "BraveHeroesPack",
        "MightyHeroesPack", "OneForAllPack", "ShopCoinPack1",   "ShopCoinPack2",       "ShopCoinPack3",
        "ShopCoinPack4",    "ShopGemPack1",  "ShopGemPack2",    "ShopGemPack3",        "ShopGemPack4"};
    for (int value = 0; value < static_cast<int>(names.size()); ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(engine::EnumNames<IapEnum>::Name(static_cast<IapEnum>(value)), names[value]);
        EXPECT_EQ(engine::EnumNames<IapEnum>::Parse(names[value]), static_cast<IapEnum>(value));
    }
    EXPECT_EQ(engine::EnumNames<ModeNpc>::Name(ModeNpc::Hard), "Hard");
    EXPECT_EQ(engine::EnumNames<ModeNpc>::Name(ModeNpc::Real), "Real");
}

// The cases sit mostly on the edges of the bands: 92 ends the first, 189 to 198 hold the custom
// fighters, and 199 starts the Cam groups. Each Cam group takes 16 values, so Cam2C1 is 199 + 16 =
// 215 and Cam10C12, the last of the tenth group, is 199 + 16 * 9 + 15 = 358.
TEST(CharacterIDs, BandsAndNamedMembersHaveTheirValues) {
    const std::vector<std::pair<CharacterID, int>> cases = {
        {CharacterID::None, 0},
        {CharacterID::Custom, 1},
        {CharacterID::C_1Talvo, 2},
        {CharacterID::C_10PemmoNormal, 11},
        {CharacterID::C_10PemmoForm, 12},
        {CharacterID::C_18Sevrin, 27},
        {CharacterID::C_45HarvokForm, 62},  // the lucky spin's prize fighter
        {CharacterID::C_62VirrowForm, 92},
        {CharacterID::CustomWarriors0, 189},
        {CharacterID::CustomPrivateForm, 194},
        {CharacterID::CustomGodForm, 198},
        {CharacterID::Cam1C1, 199},
        {CharacterID::Cam1E1, 201},
        {CharacterID::Cam1C12, 214},
        {CharacterID::Cam2C1, 215},
        {CharacterID::Cam3E2, 236},
        {CharacterID::Cam10C12, 358},
    };
    for (const auto& [id, value] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(static_cast<int>(id), value);
    }
}

// The forms take every second value from 190: class 0 gives 190, class 2 gives 194
// (CustomPrivateForm) and class 4 gives 198 (CustomGodForm). Code that computes a form this way
// depends on nothing being inserted between them.
TEST(CharacterIDs, CustomClassFightsAsItsFormMember) {
    const std::vector<CharacterID> forms = {CharacterID::CustomWarriorsForm, CharacterID::CustomNinjaForm,
                                            CharacterID::CustomPrivateForm, CharacterID::CustomSuperHeroForm,
                                            CharacterID::CustomGodForm};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(static_cast<CharacterID>(190 + 2 * k), forms[k]) << k;
}

TEST(CharacterIDs, EveryNamedValueHasItsNameAndGapsHaveNone) {
    using Names = engine::EnumNames<CharacterID>;
    int named = 0;
    // The sweep runs past 358 to show that values after the last band are unnamed too, like those
    // from 93 to 188.
    for (int value = 0; value <= 400; ++value) {
        const auto name = Names::Name(static_cast<CharacterID>(value));
        const bool inBand = value <= 92 || (value >= 189 && value <= 358);
        EXPECT_EQ(!name.empty(), inBand) << value;
        // An unnamed value has no text to parse back, so the round trip is tried for named ones
        // alone.
        if (name.empty()) continue;
        ++named;
        EXPECT_EQ(Names::Parse(name), static_cast<CharacterID>(value)) << name;
    }
    // 0 to 92 is 93 values, 189 to 198 is 10, and 199 to 358 is 160, or ten groups of 16.
    EXPECT_EQ(named, 93 + 10 + 160);
    EXPECT_EQ(Names::Name(CharacterID::Cam3E2), "Cam3E2");
    EXPECT_EQ(Names::Name(CharacterID::C_33LiorenForm), "C_33LiorenForm");
    // The seventh group starts at 199 + 96 = 295, and E4 is 13 places in, which makes 308.
    EXPECT_EQ(Names::Parse("Cam7E4"), static_cast<CharacterID>(199 + 16 * 6 + 13));
}

// The keys are spelled out as literals because a renamed key would leave data saved under the old
// one unfound. They don't follow one pattern: Collection has no "Data" ending, and MissionStory is
// stored as "MissionStoryData".
TEST(StaticValueKeys, RecordsAreStoredUnderTheirKeys) {
    EXPECT_EQ(StaticValue::Story, "StoryData");
    EXPECT_EQ(StaticValue::Tourament, "TouramentData");
    EXPECT_EQ(StaticValue::MissionStory, "MissionStoryData");
    EXPECT_EQ(StaticValue::Collection, "Collection");
    EXPECT_EQ(StaticValue::CustomData, "CustomData");
    EXPECT_EQ(StaticValue::UserEmpty, "UserEmpty");
    EXPECT_EQ(StaticValue::PVPData, "PVPData");
    EXPECT_EQ(StaticValue::QuestData, "QuestData");
    EXPECT_EQ(StaticValue::AchievementData, "AchievementData");
    EXPECT_EQ(StaticValue::IapSave, "IapSave");
}

}  // namespace
