/*
 * Checks the shipped game data against the rules that play depends on, so a bad edit to an asset
 * fails a test. The fixture brings up the engine harness, then reads one shared set of loaded
 * assets. Two helpers carry the common rules: the stats check covers a fighter's numbers and hands
 * its id to the fighter check, which tests the id against the enum and the tables for its range.
 * Each test walks one or two assets and adds that mode's own rules. List sizes are asserted before
 * indexing, while single values are only expected, so one run can report many bad entries.
 */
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

// Campaign opponents hold the ids 199 to 358, both ends included, which makes 160 of them. Ids
// from 199 up are checked as campaign opponents and lower ones as roster fighters.
constexpr int kFirstCampaignId = 199;
constexpr int kLastCampaignId = 358;
constexpr int kCreepEntries = 160;
// Used by integer division to turn a level index into its chapter: levels 0 to 17 give chapter 0
// and level 18 starts chapter 1.
constexpr int kLevelsPerChapter = 18;

// Campaign ids run in blocks of 16, and the same four places in each block are elites. In the
// first block these are 201, 204, 209 and 212; id 217 is an elite again, since 18 % 16 is 2. The
// caller must pass a campaign id, as the sum has no meaning below 199.
bool IsElite(int id) {
    const int position = (id - kFirstCampaignId) % 16;
    return position == 2 || position == 5 || position == 10 || position == 13;
}

class ShippedModeAssets : public ::testing::Test {
protected:
    // A referenced fighter must be a CharacterID member. A roster fighter must be a pick of the
    // starting collection with stats (the fight set-up looks up both by its id); a campaign
    // opponent must fight in some story level (its stats and effects come from there) and
    // have a creep entry (its name and portrait).
    void ExpectFighter(int id, const std::string& where) const {
        // The trace is added to each failure raised in this scope, so a failing shared check still
        // shows which asset entry led here.
        SCOPED_TRACE(where + ": id " + std::to_string(id));
        // An empty name means the number has no matching enum member. The cast itself accepts
        // numbers outside the enum's members, so this lookup is what catches a mistyped id.
        EXPECT_FALSE(engine::EnumNames<CharacterID>::Name(static_cast<CharacterID>(id)).empty());
        if (id >= kFirstCampaignId) {
            EXPECT_LE(id, kLastCampaignId);
            EXPECT_TRUE(assets.story.GetPrivateData(id));
            EXPECT_NE(assets.creeps.GetInforCreep(static_cast<CharacterID>(id)), nullptr);
        } else {
            // Ids 0, 1 and 93 to 198 fail here even if some table has a row for them.
            EXPECT_GE(id, 2);
            EXPECT_LE(id, 92);
            EXPECT_NE(assets.CollectionRecord(id), nullptr);
            EXPECT_TRUE(assets.tuning.GetPrivateData(id));
        }
    }

    void ExpectStats(const CharacterPrivateData& stats, const std::string& where) const {
        SCOPED_TRACE(where);
        // The id rules run first but do not stop the test on failure, so the stats below are still
        // checked and reported.
        ExpectFighter(static_cast<int>(stats.name), where);
        EXPECT_FALSE(stats.strName.empty());
        EXPECT_FALSE(stats.assetReferenceIdle.empty());
        EXPECT_GT(stats.atk, 0);
        EXPECT_GT(stats.maxHp, 0);
        // The ultimate must be affordable on a full bar.
        EXPECT_GE(stats.maxPower, assets.tuning.dataGeneral.consumerMpUltimate);
        // Crit is held to the range 0 to 100, both ends allowed.
        EXPECT_GE(stats.crit, 0);
        EXPECT_LE(stats.crit, 100);
        for (EffectEnum effect : stats.listTagEffect) {
            EXPECT_FALSE(engine::EnumNames<EffectEnum>::Name(effect).empty()) << static_cast<int>(effect);
        }
    }

    // Members are built in declaration order, so the harness is up before the assets are fetched.
    // Keep it above the reference below.
    EngineHarness harness;
    const ShippedAssets& assets = ShippedAssets::Get();
};

TEST_F(ShippedModeAssets, StoryLevelsAreFightableAndPay) {
    // A set, because an opponent may fight in several levels but must count once in the coverage
    // check at the end.
    std::set<int> campaign;
    const auto& levels = assets.story.elementStoryData;
    for (size_t i = 0; i < levels.size(); ++i) {
        const ElementStoryData& level = levels[i];
        const std::string where = "level " + std::to_string(i);
        ExpectStats(level.characterStoryData, where);
        const int id = static_cast<int>(level.characterStoryData.name);
        // A level may also use a roster fighter. Such a level skips the chapter and elite rules,
        // whose arithmetic only fits campaign ids.
        if (id >= kFirstCampaignId) {
            campaign.insert(id);
            // Chapter k meets the opponents of campaign k + 1.
            EXPECT_EQ((id - kFirstCampaignId) / 16, static_cast<int>(i) / kLevelsPerChapter) << where;
            // An elite's kit needs its effects pooled; a creep shoots only the shared shot.
            EXPECT_EQ(level.characterStoryData.listTagEffect.empty(), !IsElite(id)) << where;
        }
        EXPECT_GE(static_cast<int>(level.modeNPC), static_cast<int>(ModeNpc::Easy)) << where;
        EXPECT_LE(static_cast<int>(level.modeNPC), static_cast<int>(ModeNpc::Extreme)) << where;
        EXPECT_GT(level.rewardGoldStory, 0) << where;
        EXPECT_GT(level.rewardGemsStory, 0) << where;
        EXPECT_GT(level.rewardGoldStorySecond, 0) << where;
        // The second gold reward must be smaller than the first but, by the line before, still
        // above zero. Equal amounts fail.
        EXPECT_LT(level.rewardGoldStorySecond, level.rewardGoldStory) << where;
        // Goes through the three conversation lists by pointer, so none is copied. An empty list
        // passes, since a level need not have any talk.
        for (const auto* lines :
             {&level.listConversationStart, &level.listConversationEndWin, &level.listConversationEndLose}) {
            for (const Conversation& line : *lines) {
                EXPECT_TRUE(line.idTold == IdCharacterTold::PlayerTold || line.idTold == IdCharacterTold::NpcTold);
                EXPECT_FALSE(line.stringConversation.empty()) << where;
            }
        }
    }
    // Every campaign opponent fights somewhere, so survival and the fight set-up find its stats.
    EXPECT_EQ(campaign.size(), static_cast<size_t>(kLastCampaignId - kFirstCampaignId + 1));
    size_t talking = 0;
    // Each level adds 0 or 1, so this counts levels with an opening conversation. One is enough;
    // the test guards against the talk being lost as a whole.
    for (const auto& level : levels) talking += !level.listConversationStart.empty();
    EXPECT_GT(talking, 0u);
}

TEST_F(ShippedModeAssets, ChapterRewardsAreCampaignFighters) {
    const auto& rewards = assets.hub.listRewardIdStory;
    // Ten rewards, which equals the number of 16-id blocks in the campaign range (160 / 16).
    ASSERT_EQ(rewards.size(), 10u);
    for (CharacterID reward : rewards) {
        const int id = static_cast<int>(reward);
        ExpectFighter(id, "chapter reward");
        const ElementDataCharacter* record = assets.CollectionRecord(id);
        // Stops the test here because the next line reads through the pointer. The fighter check
        // reports a missing roster record but does not stop the caller.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->unlockType, UnlockType::UnlockByCampaign) << id;
    }
}

TEST_F(ShippedModeAssets, CreepTableNamesEveryCampaignOpponentInOrder) {
    const auto& list = assets.creeps.listCreep;
    // The developers' importer writes its first 160 rows into the first 160 entries.
    ASSERT_GE(list.size(), static_cast<size_t>(kCreepEntries));
    std::set<std::string> names;
    for (int i = 0; i < kCreepEntries; ++i) {
        // Position decides the id: entry 0 must be 199 and entry 159 must be 358. A swapped or
        // missing row shows up at the first place where the order breaks.
        EXPECT_EQ(static_cast<int>(list[i].creepEnum), kFirstCampaignId + i);
        EXPECT_FALSE(list[i].sprCreep.empty());
        // The insert reports false when the name is already there, so two opponents cannot share
        // one.
        EXPECT_TRUE(names.insert(list[i].creepName).second) << list[i].creepName;
    }
}

TEST_F(ShippedModeAssets, BossHuntHasSixBossesEveryDayAndBoxesThatClearThem) {
    const BossData& boss = assets.boss;
    // One entry per weekday. The size checks in this test assert because the loops index by fixed
    // counts or use one index across several lists.
    ASSERT_EQ(boss.listBossInWeakend.size(), 7u);
    for (size_t day = 0; day < boss.listBossInWeakend.size(); ++day) {
        const BossWithDay& bosses = boss.listBossInWeakend[day];
        ASSERT_EQ(bosses.listPrivateBossData.size(), 6u) << day;
        ASSERT_EQ(bosses.listMinuteResetBoss.size(), 6u) << day;
        // Made anew for each day, so a boss may come back on another day but not twice on the same
        // one.
        std::set<int> ids;
        for (size_t n = 0; n < 6; ++n) {
            const std::string where = "day " + std::to_string(day) + " boss " + std::to_string(n);
            ExpectStats(bosses.listPrivateBossData[n], where);
            EXPECT_TRUE(ids.insert(static_cast<int>(bosses.listPrivateBossData[n].name)).second) << where;
            EXPECT_GT(bosses.listMinuteResetBoss[n], 0) << where;
        }
    }
    // These five lists run in parallel, indexed by boss slot 0 to 5. They have no day index, so a
    // slot has the same rewards and skip price on all seven days.
    ASSERT_EQ(boss.listRewardBossIndexOfDay.size(), 6u);
    ASSERT_EQ(boss.listNumberTicketSkip.size(), 6u);
    ASSERT_EQ(boss.totalRewardGold.size(), 6u);
    ASSERT_EQ(boss.totalRewardGem.size(), 6u);
    ASSERT_EQ(boss.totalRewardTicket.size(), 6u);
    for (size_t n = 0; n < 6; ++n) {
        SCOPED_TRACE("boss " + std::to_string(n));
        const auto& boxes = boss.listRewardBossIndexOfDay[n].listRewardBossPercent;
        ASSERT_EQ(boxes.size(), 4u);
        // Sums over the boss's four boxes, compared with the stored totals after the loop.
        int gold = 0, gems = 0, tickets = 0;
        for (size_t box = 0; box < boxes.size(); ++box) {
            const auto& lines = boxes[box].listRewardElement;
            ASSERT_EQ(lines.size(), 3u);
            // The order gold, gem, ticket is fixed, because the sums below pick the lines by
            // position and not by type.
            EXPECT_EQ(lines[0].typeReward, RewardType::Gold);
            EXPECT_EQ(lines[1].typeReward, RewardType::Gem);
            EXPECT_EQ(lines[2].typeReward, RewardType::Ticket);
            // A payment with no gold is dropped; one with tickets clears the boss.
            EXPECT_GT(lines[0].valueReward, 0) << box;
            // Box 3 is the last of the four and must be the only one that pays tickets.
            if (box == 3) {
                EXPECT_GT(lines[2].valueReward, 0);
            } else {
                EXPECT_EQ(lines[2].valueReward, 0) << box;
            }
            gold += lines[0].valueReward;
            gems += lines[1].valueReward;
            tickets += lines[2].valueReward;
        }
        // The panel shows these totals as the boss's reward.
        EXPECT_EQ(boss.totalRewardGold[n], gold);
        EXPECT_EQ(boss.totalRewardGem[n], gems);
        EXPECT_EQ(boss.totalRewardTicket[n], tickets);
        EXPECT_GT(boss.listNumberTicketSkip[n], 0);
    }
}

TEST_F(ShippedModeAssets, SurvivalPoolsMatchTheirRoundKinds) {
    const SurvivalData& survival = assets.survival;
    ASSERT_FALSE(survival.listRdCreep.empty());
    ASSERT_FALSE(survival.listRdElite.empty());
    // The fighter draw repeats while it gives the player's own fighter.
    ASSERT_GE(std::set<int>(survival.listRdCharacter.begin(), survival.listRdCharacter.end()).size(), 2u);
    for (int id : survival.listRdCreep) {
        ExpectFighter(id, "survival creep");
        // The fighter check accepts roster and campaign ids alike, so the pool's own kind is
        // tested here: 199 belongs in the creep pool and 201 in the elite pool.
        EXPECT_TRUE(id >= kFirstCampaignId && !IsElite(id)) << id;
    }
    for (int id : survival.listRdElite) {
        ExpectFighter(id, "survival elite");
        EXPECT_TRUE(id >= kFirstCampaignId && IsElite(id)) << id;
    }
    for (int id : survival.listRdCharacter) {
        ExpectFighter(id, "survival fighter");
        EXPECT_LT(id, kFirstCampaignId);
    }
    std::map<EnumItemSkill, int> kinds;
    for (const ItemSkill& item : survival.listItemSkill) {
        // The map starts a missing kind at zero, so the first item of a kind brings its count to
        // 1.
        ++kinds[item.enumItemSkill];
        EXPECT_FALSE(item.descriptionSkill.empty());
        EXPECT_FALSE(item.sprSkill.empty());
    }
    for (int kind = 0; kind <= static_cast<int>(EnumItemSkill::TheFury); ++kind) {
        // Reading a kind no item has inserts it with 0, which fails, so each kind must occur
        // exactly once.
        EXPECT_EQ(kinds[static_cast<EnumItemSkill>(kind)], 1) << kind;
    }
    // The loop above has put every kind from 0 to TheFury into the map. A different size means an
    // item has a kind outside that range or the enum has changed length.
    EXPECT_EQ(kinds.size(), 13u);
    EXPECT_TRUE(survival.listGetItemSkill.empty());
}

TEST_F(ShippedModeAssets, ModeRewardsGrowWithDifficulty) {
    const auto& versus = assets.versus.listReward;
    const auto& tourament = assets.tourament.listModeTouramentReward;
    // One row per difficulty Easy to Extreme; PVP pays row 2.
    ASSERT_EQ(versus.size(), 4u);
    ASSERT_EQ(tourament.size(), 4u);
    for (size_t mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE("difficulty " + std::to_string(mode));
        EXPECT_GT(versus[mode].rewardGolds, 0);
        EXPECT_GT(versus[mode].rewardGems, 0);
        EXPECT_GT(tourament[mode].goldReward, 0);
        EXPECT_GT(tourament[mode].gemsReward, 0);
        // Row 0 has no easier row to compare with. Gold must rise strictly from row to row; gems
        // need only be positive.
        if (mode > 0) {
            EXPECT_GT(versus[mode].rewardGolds, versus[mode - 1].rewardGolds);
            EXPECT_GT(tourament[mode].goldReward, tourament[mode - 1].goldReward);
        }
    }
}

TEST_F(ShippedModeAssets, DailyRewardStartsAtDayOneWithFightersOnDaysSevenAndFourteen) {
    const DailyRewardData& daily = assets.daily;
    ASSERT_GE(daily.listDay.size(), 14u);
    EXPECT_EQ(daily.dayCurrent, 0);
    for (size_t day = 0; day < daily.listDay.size(); ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        const DayReward& reward = daily.listDay[day];
        // Day numbers start at 1 while the list index and the current day start at 0, so index 6
        // holds day 7.
        EXPECT_EQ(reward.idDay, static_cast<int>(day) + 1);
        EXPECT_EQ(reward.rewardState,
                  day == 0 ? DailyRewardState::UNCLAIMED_AVAILABLE : DailyRewardState::UNCLAIMED_UNAVAILABLE);
        const bool fighterDay = day == 6 || day == 13;
        if (fighterDay) {
            // Must stop on a mismatch, since the value is read as a fighter id below and would
            // otherwise be an amount of currency.
            ASSERT_EQ(reward.reward.typeReward, RewardType::Character);
            ExpectFighter(reward.reward.valueReward, "daily reward");
            const ElementDataCharacter* record = assets.CollectionRecord(reward.reward.valueReward);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->unlockType, UnlockType::UnlockByDailyReward);
        } else {
            // Tickets and packs would be claimed and pay nothing.
            EXPECT_TRUE(reward.reward.typeReward == RewardType::Gold || reward.reward.typeReward == RewardType::Gem);
            EXPECT_GT(reward.reward.valueReward, 0);
        }
    }
}

TEST_F(ShippedModeAssets, CatalogueHoldsEveryProductAtItsPosition) {
    const IAPDataSave& iap = assets.hub.iapData;
    ASSERT_EQ(iap.listIapElement.size(), 20u);
    const std::string fakePrefix = "com.tolv.ferrowind.duskmarrow.palecrest.fake.";
    const std::set<std::string> references = {"2.99", "3.99", "4.99", "5.99", "6.99", "7.99", "8.99", "12.99", "59.99"};
    std::set<std::string> storeIds;
    // Kept across the whole catalogue, so a fighter may be sold in one pack only.
    std::set<int> packed;
    for (size_t position = 0; position < iap.listIapElement.size(); ++position) {
        const IapElement& entry = iap.listIapElement[position];
        SCOPED_TRACE("position " + std::to_string(position));
        EXPECT_EQ(static_cast<int>(entry.iapEnum), static_cast<int>(position));
        EXPECT_FALSE(entry.isBought);
        EXPECT_FALSE(entry.strNamePack.empty());
        EXPECT_FALSE(entry.strPriceOffReal.empty());
        EXPECT_TRUE(entry.strLocalPriceOnlineReal.empty());
        EXPECT_TRUE(storeIds.insert(entry.strIdIapInStore).second);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It asserts because the substring taken next throws when the text is shorter than
        // the prefix.
        ASSERT_EQ(entry.strIdIapBoughtFake.rfind(fakePrefix, 0), 0u);
        EXPECT_EQ(references.count(entry.strIdIapBoughtFake.substr(fakePrefix.size())), 1u);
        // The range is half open: the first pack's position counts and the last one's does not.
        const bool fighterPack = position >= IAPDataSave::FirstPack && position < IAPDataSave::LastPack;
        // The conditional binds more loosely than the ors, so type 1 is expected for fighter packs
        // and positions 1 and 11, and 0 elsewhere.
        EXPECT_EQ(entry.productType, fighterPack || position == 1 || position == 11 ? 1 : 0);
        if (!fighterPack) continue;
        int fighters = 0;
        for (const RewardIap& line : entry.listRewardIap) {
            if (line.rewardType == RewardType::Character) {
                ++fighters;
                ExpectFighter(line.valueReward, "pack");
                EXPECT_TRUE(packed.insert(line.valueReward).second) << line.valueReward;
                const ElementDataCharacter* record = assets.CollectionRecord(line.valueReward);
                ASSERT_NE(record, nullptr);
                EXPECT_EQ(record->unlockType, UnlockType::UnlockIap) << line.valueReward;
            } else {
                // The pack check after an unlock matches any line's value against the fighter id.
                EXPECT_GT(line.valueReward, kLastCampaignId) << "a currency line reads as a fighter";
            }
        }
        EXPECT_GT(fighters, 0);
    }
    EXPECT_EQ(iap.listIapElement[static_cast<int>(IapEnum::OneForAllPack)].iapEnum, IapEnum::OneForAllPack);
}

TEST_F(ShippedModeAssets, SpinFightersUnlockBySpin) {
    // These two ids are written out here, so changing the spin fighters means changing this list
    // as well.
    for (int id : {62, 76}) {
        ExpectFighter(id, "spin");
        const ElementDataCharacter* record = assets.CollectionRecord(id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->unlockType, UnlockType::UnlockBySpin) << id;
    }
}

TEST_F(ShippedModeAssets, FakeOpponentsLookLikePlayers) {
    ASSERT_FALSE(assets.fakes.empty());
    std::set<std::string> names;
    for (const DataFake& fake : assets.fakes) {
        SCOPED_TRACE(fake.Name);
        EXPECT_TRUE(names.insert(fake.Name).second);
        EXPECT_FALSE(fake.Name.empty());
        EXPECT_GE(fake.Score, 0);
        EXPECT_GE(fake.Country, 0);
        EXPECT_NE(fake.Email.find('@'), std::string::npos);
        // The avatar is a fighter id and must have a record in the starting collection.
        EXPECT_NE(assets.CollectionRecord(fake.Avatar), nullptr);
    }
}

}  // namespace
