#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/json/EnumNames.h"
#include "tests/core/assets/ShippedAssets.h"
#include "tests/support/EngineHarness.h"

namespace {

using assetstest::ShippedAssets;
using enginetest::EngineHarness;

constexpr int kLevels = 180;
constexpr int kFirstCustomId = 189;
constexpr int kLastCustomId = 198;
constexpr int kTutorialFighter = 6;
constexpr int kTrainingOpponent = 72;

std::string_view IdName(int id) { return engine::EnumNames<CharacterID>::Name(static_cast<CharacterID>(id)); }

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

class ShippedHubDefaults : public ::testing::Test {
protected:
    EngineHarness harness;
    const ShippedAssets& assets = ShippedAssets::Get();
    const HubDefaults& hub = assets.hub;
};

TEST_F(ShippedHubDefaults, StoryRecordsCoverEveryLevel) {
    EXPECT_EQ(hub.numberAllMap, kLevels);
    EXPECT_EQ(assets.story.elementStoryData.size(), static_cast<size_t>(kLevels));
    EXPECT_EQ(hub.listMissionStory.size(), static_cast<size_t>(kLevels));
    for (const auto& mission : hub.listMissionStory) EXPECT_EQ(mission.saveMissionStars, std::vector<int>(3, 0));
    const StoryDataSave& save = hub.storyData;
    EXPECT_EQ(save.maxIndexOpen, 0);
    EXPECT_EQ(save.listStars, std::vector<int>(kLevels, 0));
    EXPECT_EQ(save.isFirstWins, std::vector<bool>(kLevels, false));
    // One milestone set per chapter of the map, each at 18, 36 and 54 stars.
    ASSERT_EQ(save.listRewardCollectionStarInStoryMode.size(), 10u);
    for (const auto& chapter : save.listRewardCollectionStarInStoryMode) {
        EXPECT_EQ(chapter.rewardSteps.size(), 3u);
        EXPECT_EQ(chapter.isClaimeds, std::vector<bool>(3, false));
        EXPECT_EQ(chapter.isCanClaims, std::vector<bool>(3, false));
        for (const auto& step : chapter.rewardSteps) {
            EXPECT_TRUE(step.typeReward == RewardType::Gold || step.typeReward == RewardType::Gem);
            EXPECT_GT(step.valueReward, 0);
        }
    }
    // Every operation of the bracket indexes both flag arrays up to wave 4.
    EXPECT_EQ(hub.touramentData.isWaveWin, std::vector<bool>(5, false));
    EXPECT_EQ(hub.touramentData.isRecieveReward, std::vector<bool>(5, false));
    EXPECT_FALSE(hub.touramentData.isFirtClickGoTourament);
}

TEST_F(ShippedHubDefaults, CollectionRecordsNameThePickAndItsNormalForm) {
    const auto& list = hub.listCharacterCommingSoon;
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].name, CharacterID::None);  // the random entry
    EXPECT_EQ(list[0].unlockType, UnlockType::None);
    EXPECT_EQ(list[1].name, CharacterID::Custom);  // revealed by story progress, not bought
    EXPECT_EQ(list[1].unlockType, UnlockType::UnlockByCampaign);
    std::set<int> names, covered;
    for (const auto& record : list) {
        const int id = static_cast<int>(record.name);
        const int normal = static_cast<int>(record.normalFormName);
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_TRUE(names.insert(id).second);
        EXPECT_LT(id, kFirstCustomId);
        const std::string_view name = IdName(id);
        ASSERT_FALSE(name.empty());
        if (EndsWith(name, "Form")) {
            // Picked by its form, which replaces the normal member's object in the fight.
            std::string normalName(name.substr(0, name.size() - 4));
            EXPECT_EQ(IdName(normal), normalName + "Normal");
            EXPECT_EQ(record.tranformState, TranformState::TranformNewMode);
        } else {
            EXPECT_EQ(normal, id);
            EXPECT_FALSE(EndsWith(name, "Normal")) << "a normal member is not picked";
        }
        covered.insert(id);
        covered.insert(normal);
        EXPECT_EQ(record.numberWatchedAds, 0);
        EXPECT_EQ(record.numberUsedSpin, 0);
        EXPECT_FALSE(record.isUsedTrial);
        switch (record.unlockType) {
            case UnlockType::UnlockCoin:
            case UnlockType::UnlockGems:
            case UnlockType::UnlockAds:
            case UnlockType::UnlockBySpin:
                EXPECT_GT(record.valueUnlock, 0);
                break;
            default:
                break;
        }
    }
    // Every roster member is reached: as a pick, or as the normal form a pick starts in.
    for (int id = 0; id <= 92; ++id) EXPECT_EQ(covered.count(id), 1u) << id;
    // The tutorial's last step waits for the object a transformation creates.
    const ElementDataCharacter* tutorial = assets.CollectionRecord(kTutorialFighter);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->tranformState, TranformState::TranformNewMode);
}

TEST_F(ShippedHubDefaults, StartingCollectionLetsRandomDrawsFindOwnedFighters) {
    const auto collection = assets.StartingCollection();
    std::map<UnlockType, int> kinds;
    for (const auto& record : hub.listCharacterCommingSoon) ++kinds[record.unlockType];
    for (UnlockType kind :
         {UnlockType::UnlockCoin, UnlockType::UnlockGems, UnlockType::UnlockAds, UnlockType::UnlockBySpin,
          UnlockType::UnlockByDailyReward, UnlockType::UnlockIap, UnlockType::CommingSoon}) {
        EXPECT_GT(kinds[kind], 0) << static_cast<int>(kind);
    }
    // Draws take an id (or a position from 1) below the number of records and accept an
    // owned fighter; every owned fighter must therefore lie below that number.
    int ownedFighters = 0;
    for (const auto& record : collection) {
        if (record.unlockType != UnlockType::None || static_cast<int>(record.name) < 2) continue;
        ++ownedFighters;
        EXPECT_LT(static_cast<int>(record.name), static_cast<int>(collection.size())) << static_cast<int>(record.name);
    }
    EXPECT_GE(ownedFighters, 2);
    for (int id : {2, kTutorialFighter}) {
        const ElementDataCharacter* record = assets.CollectionRecord(id);
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(record->unlockType, UnlockType::None) << id;
    }
    // A bracket needs fifteen entrants besides the player's fighter.
    EXPECT_GE(collection.size() - 1, 16u);
}

TEST_F(ShippedHubDefaults, TrainingOpponentHasItsRecordAndStats) {
    const ElementDataCharacter* record = assets.CollectionRecord(kTrainingOpponent);
    ASSERT_NE(record, nullptr);
    const auto stats = assets.tuning.GetPrivateData(static_cast<int>(record->normalFormName));
    ASSERT_TRUE(stats);
    EXPECT_GT(stats->maxHp, 0);
    EXPECT_TRUE(assets.tuning.GetPrivateData(kTrainingOpponent));
}

TEST_F(ShippedHubDefaults, CustomClassesHoldEveryClassIdAndTheFirstClassIsOwned) {
    std::set<int> ids;
    for (const auto& record : hub.listElementDataCustom) {
        const int id = static_cast<int>(record.name);
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_TRUE(ids.insert(id).second);
        const bool form = (id - kFirstCustomId) % 2 == 1;
        // A class fights as its form, which starts as the class's normal member.
        EXPECT_EQ(static_cast<int>(record.normalFormName), form ? id - 1 : id);
        EXPECT_EQ(record.tranformState, form ? TranformState::TranformNewMode : TranformState::CanNotTranform);
        if (record.unlockType != UnlockType::None) {
            EXPECT_GT(record.valueUnlock, 0);
        }
    }
    for (int id = kFirstCustomId; id <= kLastCustomId; ++id) EXPECT_EQ(ids.count(id), 1u) << id;
    EXPECT_EQ(ids.size(), 10u);
    const int ownClass = 190 + 2 * hub.UserEmpty.indexClass;
    for (const auto& record : hub.listElementDataCustom) {
        if (static_cast<int>(record.name) == ownClass) {
            EXPECT_EQ(record.unlockType, UnlockType::None);
        }
    }
}

TEST_F(ShippedHubDefaults, CampaignOpponentsShareOneRecordWithoutASecondForm) {
    // The survival hand-over takes a campaign opponent's effects from the story data only
    // when this record names no second form.
    const ElementDataCharacter& shared = hub.elementNPCcharacter;
    EXPECT_EQ(shared.normalFormName, CharacterID::None);
    EXPECT_EQ(shared.tranformState, TranformState::CanNotTranform);
    EXPECT_EQ(shared.unlockType, UnlockType::None);
}

TEST_F(ShippedHubDefaults, NewPlayerStartsWithSensibleRecords) {
    const UserEmpty& user = hub.UserEmpty;
    EXPECT_GT(user.golds, 0);
    EXPECT_GT(user.gems, 0);
    // The first run sets both dates.
    EXPECT_FALSE(user.dateTimeTrial);
    EXPECT_FALSE(user.dateTimeFreeSpin);
    EXPECT_FALSE(user.strCustomName);
    EXPECT_FALSE(user.removeAds);
    EXPECT_FALSE(user.isUnlockAllCharacter);
    // Custom hero parts are numbered from 1.
    EXPECT_GE(user.indexHair, 1);
    EXPECT_GE(user.indexWeapon, 1);
    EXPECT_GE(user.indexArmor, 1);
    // The first boss stands at full health with no box paid and no hunting time running; a
    // stored health of 0 would pay the kill box at the first opening.
    EXPECT_EQ(user.indexBossHunting, 0);
    EXPECT_FLOAT_EQ(user.percentHpBossHunting, 1.0f);
    EXPECT_EQ(user.indexRewardBossRecieve, -1);
    EXPECT_FALSE(user.dateTimeEndHunting);
    EXPECT_EQ(user.listTimeShoterFightBoss, std::vector<int>(6, 0));
    EXPECT_EQ(user.roundSurvival, 0);
    EXPECT_EQ(user.valueNumberTheFury, 0);
    // Picks are 0 (chosen later) or an owned fighter.
    for (CharacterID pick : {user.characterSelect, user.characterIdBossHun, user.characterIdSurvival}) {
        const int id = static_cast<int>(pick);
        if (id == 0) continue;
        const ElementDataCharacter* record = assets.CollectionRecord(id);
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(record->unlockType, UnlockType::None) << id;
    }
    const DataPVPOnline& pvp = hub.dataPVP;
    EXPECT_EQ(pvp.LPoint, 0);
    EXPECT_EQ(pvp.totalNumFight, 0);
    EXPECT_EQ(pvp.currentAI, 0);
    EXPECT_FALSE(pvp.userName);
    EXPECT_NE(assets.CollectionRecord(pvp.avatar), nullptr);
}

TEST_F(ShippedHubDefaults, QuestsAndAchievementsHoldEveryGoalOnce) {
    struct Case {
        const DataQuestAchievement& list;
        int first, last;
    };
    for (const Case& c : {Case{assets.goals.questData, 0, 7}, Case{assets.goals.achievementData, 8, 16}}) {
        std::set<int> ids;
        for (const auto& goal : c.list.listQuestAchievementElement) {
            const int id = static_cast<int>(goal.questAchievementEnum);
            SCOPED_TRACE("goal " + std::to_string(id));
            EXPECT_TRUE(ids.insert(id).second);
            EXPECT_GE(id, c.first);
            EXPECT_LE(id, c.last);
            EXPECT_EQ(goal.missionState, MissionState::CannotClaim);
            EXPECT_FALSE(goal.strContent.empty());
            EXPECT_GT(goal.targetMission, 0);
            EXPECT_EQ(goal.numberMissionComplete, 0);
            EXPECT_EQ(goal.numberRewardReceived, 0);
            ASSERT_GE(goal.listReward.size(), 1u);
            ASSERT_LE(goal.listReward.size(), 2u);
            for (const auto& line : goal.listReward) {
                EXPECT_TRUE(line.rewardType == RewardType::Gold || line.rewardType == RewardType::Gem);
                EXPECT_GT(line.valueReward, 0);
            }
            // Two lines pay line 0 as gold and line 1 as gems, whatever their types say.
            if (goal.listReward.size() == 2) {
                EXPECT_EQ(goal.listReward[0].rewardType, RewardType::Gold);
                EXPECT_EQ(goal.listReward[1].rewardType, RewardType::Gem);
            }
        }
        EXPECT_EQ(ids.size(), static_cast<size_t>(c.last - c.first + 1));
    }
    // Claiming the seven other quests completes the all-quests goal.
    for (const auto& goal : assets.goals.questData.listQuestAchievementElement) {
        if (goal.questAchievementEnum == QuestAchievementEnum::QuestCompleteAll) {
            EXPECT_FLOAT_EQ(goal.targetMission, 7.0f);
        }
    }
}

}  // namespace
