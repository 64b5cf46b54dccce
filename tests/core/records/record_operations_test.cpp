/*
 * Exercises the lookups, sorting rules and state changes that the record types carry beside their
 * data. Small builders (Level, Catalogue, Days, Goal) make records with just the fields a test
 * needs, and each test then calls the record directly and checks the result or the changed fields.
 * The lookups on stored lists return pointers into the record, while story stats come back as
 * copies. Tests that depend on the time or on chance first fix the clock or the random seed, so
 * that their expected values hold on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/records/CreepData.h"
#include "core/records/DailyRewardData.h"
#include "core/records/DataQuestAchievement.h"
#include "core/records/IAPDataSave.h"
#include "core/records/StoryData.h"
#include "engine/core/Random.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "tests/core/records/RecordSamples.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::OS;

// Supplies a fresh harness for each test. The clock, time zone and random state set in the bodies
// are global to the engine, not members of this class.
class RecordOperations : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

// A story level reduced to its opponent's stats. The atk value serves as a marker that tells two
// levels with the same opponent apart.
ElementStoryData Level(CharacterID opponent, float atk) {
    ElementStoryData level;
    level.characterStoryData.name = opponent;
    level.characterStoryData.atk = atk;
    // Exactly one tag, so that the size checks after a caller's change can tell a deep copy from a
    // shared list.
    level.characterStoryData.listTagEffect = {EffectEnum::ShootKiBlast};
    return level;
}

// The lookup takes a plain number, and 199 matches Cam1C1. Two levels have that opponent, with atk
// 10 and 30, and the expected 10 shows that the earlier one wins.
TEST_F(RecordOperations, StoryStatsAreFreshCopiesOfTheFirstLevelWithThatOpponent) {
    StoryData story;
    story.elementStoryData = {Level(CharacterID::Cam1C1, 10), Level(CharacterID::Cam1E1, 20),
                              Level(CharacterID::Cam1C1, 30)};
    auto first = story.GetPrivateData(199);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->atk, 10);

    // Changes a plain value and a list in the returned stats. Neither may reach the story, or a
    // fight that alters its fighter's stats would alter the next fight too.
    first->atk = 999;
    first->listTagEffect.push_back(EffectEnum::HitEffectKiBlast);
    auto second = story.GetPrivateData(199);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->atk, 10);
    EXPECT_EQ(second->listTagEffect.size(), 1u);
    EXPECT_EQ(story.elementStoryData[0].characterStoryData.listTagEffect.size(), 1u);

    // Dereferenced without a check because Cam1E1 (201) is in the list. The next two lines cover
    // the results that must not be dereferenced: an opponent no level has, and a story without
    // levels.
    EXPECT_EQ(story.GetPrivateData(201)->atk, 20);
    EXPECT_FALSE(story.GetPrivateData(202));
    EXPECT_FALSE(StoryData{}.GetPrivateData(0));
}

// The list holds Cam1C1 twice. Only "Grunt" may be returned for it; "Later" is there to expose a
// search that keeps the last match.
TEST_F(RecordOperations, CreepLookupFindsTheFirstEntryOrNothing) {
    CreepData creeps;
    creeps.listCreep = {
        {CharacterID::Cam1C1, "Grunt", "a"}, {CharacterID::Cam1C2, "Brute", "b"}, {CharacterID::Cam1C1, "Later", "c"}};
    // ASSERT ends the test on null, before the next line reads through the pointer.
    ASSERT_NE(creeps.GetInforCreep(CharacterID::Cam1C1), nullptr);
    EXPECT_EQ(creeps.GetInforCreep(CharacterID::Cam1C1)->creepName, "Grunt");
    EXPECT_EQ(creeps.GetInforCreep(CharacterID::Cam1C2)->sprCreep, "b");
    EXPECT_EQ(creeps.GetInforCreep(CharacterID::Cam1E1), nullptr);
}

// Twenty packs whose id equals their position, so a returned element tells where it stood. The
// argument lists the positions marked as bought.
IAPDataSave Catalogue(std::set<int> bought) {
    IAPDataSave catalogue;
    for (int position = 0; position < 20; ++position) {
        IapElement element;
        element.iapEnum = static_cast<IapEnum>(position);
        element.isBought = bought.contains(position);
        catalogue.listIapElement.push_back(element);
    }
    return catalogue;
}

// Turns a lookup result into a number that can be put in a table, with -1 for null. It relies on
// Catalogue giving each pack its position as id.
int PositionOf(const IapElement* element) { return element ? static_cast<int>(element->iapEnum) : -1; }

// The fighter packs are positions 2 to 11. Navigation returns the nearest unbought one on the
// asked side, without wrapping round, and null when that side has none. From 9 with 10 bought,
// next is 11 and previous is 8. A start outside the range is allowed: from 15 the previous pack is
// 11, and from 0 the next is 2.
TEST_F(RecordOperations, PackNavigationSkipsBoughtPacksWithinTheFighterPacks) {
    struct Case {
        std::set<int> bought;
        int from;
        int next;
        int prev;
    };
    const std::vector<Case> cases = {
        {{10}, 9, 11, 8},       {{}, 11, -1, 10}, {{2}, 3, 4, -1},       {{}, 2, 3, -1},
        {{}, 0, 2, -1},         {{}, 15, -1, 11}, {{3, 4, 5}, 2, 6, -1}, {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 5, -1, -1},
        {{0, 1, 12}, 1, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Held in a local because the navigation returns pointers into the catalogue, which must
        // outlive the two checks.
        IAPDataSave catalogue = Catalogue(c.bought);
        EXPECT_EQ(PositionOf(catalogue.GetNextPack(c.from)), c.next);
        EXPECT_EQ(PositionOf(catalogue.GetPrevPack(c.from)), c.prev);
    }
}

TEST_F(RecordOperations, ProductLookupByIdAndShortCatalogues) {
    IAPDataSave catalogue = Catalogue({});
    EXPECT_EQ(PositionOf(catalogue.GetElementIapById(IapEnum::ShopGemPack4)), 19);
    // Leaves positions 0 to 4, so the list ends inside the fighter range. Going forward from 4
    // finds nothing, and going back from 9, itself past the end, must land on 4 without reading
    // the missing entries.
    catalogue.listIapElement.resize(5);
    EXPECT_EQ(catalogue.GetElementIapById(IapEnum::ShopGemPack4), nullptr);
    EXPECT_EQ(PositionOf(catalogue.GetNextPack(4)), -1);
    EXPECT_EQ(PositionOf(catalogue.GetPrevPack(9)), 4);
    EXPECT_EQ(IAPDataSave{}.GetElemenPacktNotBought(), nullptr);
}

// Bought fighter packs 3 and 9 leave eight of the ten. The other bought positions lie outside the
// fighter range and must not change the draw.
TEST_F(RecordOperations, ARandomPackIsDrawnAmongTheUnboughtFighterPacks) {
    engine::Random::InitState(7);
    IAPDataSave catalogue = Catalogue({0, 1, 12, 13, 3, 9});
    std::map<int, int> draws;
    // A null result would be counted under -1 and fail the comparison of the drawn positions with
    // the expected set.
    for (int i = 0; i < 2000; ++i) ++draws[PositionOf(catalogue.GetElemenPacktNotBought())];
    const std::set<int> expected = {2, 4, 5, 6, 7, 8, 10, 11};
    std::set<int> seen;
    for (const auto& [position, count] : draws) {
        seen.insert(position);
        EXPECT_GT(count, 150) << position;  // eight packs, about 250 draws each
    }
    EXPECT_EQ(seen, expected);

    // Ten packs outside positions 2 to 11 are still unbought here, yet the answer is null, because
    // those are not candidates.
    EXPECT_EQ(Catalogue({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).GetElemenPacktNotBought(), nullptr);
}

// Builds days numbered from 1 while their list positions start at 0, with the first one open for
// claiming. The count must be at least 1, since the first entry is accessed unconditionally.
DailyRewardData Days(int count) {
    DailyRewardData data;
    for (int i = 0; i < count; ++i)
        data.listDay.push_back({i + 1, {RewardType::Gold, 100}, DailyRewardState::UNCLAIMED_UNAVAILABLE});
    data.listDay[0].SetAvailabel();
    return data;
}

// The clock takes microseconds. The LL suffix makes the product 64-bit, as 1709622429 times a
// million doesn't fit an int.
TEST_F(RecordOperations, ANewDailyRecordHoldsItsCreationTime) {
    OS::SetTimeZoneOffset(7 * 60);
    OS::SetFixedClock(1709622429LL * 1'000'000);
    EXPECT_EQ(DailyRewardData{}.dayLast, "2024-03-05T14:07:09.0000000+07:00");
}

// Follows the calling order claim, then advance. Set_Claim_Reward marks the current day and stamps
// dayLast; SetNextDay moves dayCurrent on and opens the day it now points to. Swapped, the claim
// would fall on the following day.
TEST_F(RecordOperations, ClaimingWalksTheDaysOnceThrough) {
    OS::SetTimeZoneOffset(0);
    OS::SetFixedClock(1709622429LL * 1'000'000);
    DailyRewardData data = Days(2);
    // Replaces the creation time, which could otherwise equal the stamp made by the claim and hide
    // a missing one.
    data.dayLast = "2024-03-01T00:00:00.0000000+00:00";

    ASSERT_EQ(data.GetDayReward(), &data.listDay[0]);
    data.Set_Claim_Reward();
    EXPECT_EQ(data.listDay[0].rewardState, DailyRewardState::CLAIMED);
    EXPECT_EQ(data.dayLast, "2024-03-05T07:07:09.0000000+00:00");
    data.SetNextDay();
    EXPECT_EQ(data.dayCurrent, 1);
    EXPECT_EQ(data.listDay[1].rewardState, DailyRewardState::UNCLAIMED_AVAILABLE);

    // 86400 seconds after the first claim, so the stamp moves by one day to the same time of day.
    OS::SetFixedClock(1709708829LL * 1'000'000);
    data.Set_Claim_Reward();
    data.SetNextDay();
    // dayCurrent may run past the list: 2 is the position after the last of two days, and the
    // claimed days stay claimed.
    EXPECT_EQ(data.dayCurrent, 2);
    EXPECT_EQ(data.listDay[1].rewardState, DailyRewardState::CLAIMED);
    EXPECT_EQ(data.dayLast, "2024-03-06T07:07:09.0000000+00:00");
}

// With one day in the list, position 1 is already past the end. The lookup gives null and logs it,
// the claim changes no day but still renews dayLast, and advancing still counts up. The only day
// keeps its open state because nothing claimed it.
TEST_F(RecordOperations, AfterTheLastDayNothingIsLeftToClaimButTheLoginIsStamped) {
    OS::SetFixedClock(1709622429LL * 1'000'000);
    DailyRewardData data = Days(1);
    data.dayCurrent = 1;
    data.dayLast = "2024-03-01T00:00:00.0000000+00:00";
    enginetest::LogCapture log;
    EXPECT_EQ(data.GetDayReward(), nullptr);
    EXPECT_TRUE(log.Contains("no day at position 1 of 1")) << log.All();
    data.Set_Claim_Reward();
    // Checks for a change rather than an exact text because this test sets no time zone offset.
    EXPECT_NE(data.dayLast, "2024-03-01T00:00:00.0000000+00:00");
    data.SetNextDay();
    EXPECT_EQ(data.dayCurrent, 2);
    EXPECT_EQ(data.listDay[0].rewardState, DailyRewardState::UNCLAIMED_AVAILABLE);

    // A negative position is refused like one past the end.
    data.dayCurrent = -1;
    EXPECT_EQ(data.GetDayReward(), nullptr);
}

QuestAchievementElement Goal(QuestAchievementEnum id, MissionState state, float target, float done,
                             float received = 0) {
    QuestAchievementElement goal;
    goal.questAchievementEnum = id;
    goal.missionState = state;
    goal.targetMission = target;
    goal.numberMissionComplete = done;
    goal.numberRewardReceived = received;
    return goal;
}

// Compares addresses, not contents, so a lookup that returned a copy would fail. The id at
// position 0 occurs again at position 2, which must not be found.
TEST_F(RecordOperations, GoalLookupReturnsTheFirstWithThatIdOrNull) {
    DataQuestAchievement quests;
    quests.listQuestAchievementElement = {
        Goal(QuestAchievementEnum::QuestSpin1Time, MissionState::CannotClaim, 1, 0),
        Goal(QuestAchievementEnum::QuestStory1Time, MissionState::CannotClaim, 3, 1),
        Goal(QuestAchievementEnum::QuestSpin1Time, MissionState::Claimed, 9, 9),
    };
    EXPECT_EQ(quests.GetQuestAchievementById(QuestAchievementEnum::QuestSpin1Time),
              &quests.listQuestAchievementElement[0]);
    EXPECT_EQ(quests.GetQuestAchievementById(QuestAchievementEnum::QuestStory1Time),
              &quests.listQuestAchievementElement[1]);
    EXPECT_EQ(quests.GetQuestAchievementById(QuestAchievementEnum::AchieSpin30Time), nullptr);
}

// The state decides first, then the missing share, 1 - done / target, in ascending order. By share
// alone the claimed goal (1 of 1, nothing missing) would come before the half-done one, but it
// belongs last.
TEST_F(RecordOperations, QuestsSortClaimableFirstThenNearestToDoneThenClaimed) {
    using enum MissionState;
    const auto q = QuestAchievementEnum::QuestLoginGame;
    std::vector<QuestAchievementElement> list = {
        Goal(q, Claimed, 1, 1),      Goal(q, CannotClaim, 4, 1),  // 0.75 missing
        Goal(q, CanClaim, 1, 5),     Goal(q, CannotClaim, 2, 1),  // 0.5 missing
        Goal(q, CannotClaim, 10, 0),                              // all missing
        Goal(q, CannotClaim, 2, 3),                               // past its target, still open: below 0
    };
    // SortQuest is a three-way comparison, negative when the first goal goes earlier, while
    // std::stable_sort wants a yes or no; hence the test against 0.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return DataQuestAchievement::SortQuest(a, b) < 0; });
    std::vector<std::pair<MissionState, float>> order;
    for (const auto& goal : list) order.push_back({goal.missionState, goal.targetMission});
    const std::vector<std::pair<MissionState, float>> expected = {{CanClaim, 1},    {CannotClaim, 2},  {CannotClaim, 2},
                                                                  {CannotClaim, 4}, {CannotClaim, 10}, {Claimed, 1}};
    EXPECT_EQ(order, expected);
    // Two goals with target 2 look alike in the list of pairs. The one with 3 done has a share of
    // 1 - 3/2 = -0.5 and must stand before the one at 0.5.
    EXPECT_EQ(list[1].numberMissionComplete, 3);
}

// Unpaid tiers are the whole part of done / target less the rewards received: 25 / 10 gives 2 full
// tiers, so 2 received leaves 0. More unpaid tiers sort earlier.
TEST_F(RecordOperations, AchievementsSortByUnpaidTiers) {
    using enum MissionState;
    const auto a = QuestAchievementEnum::AchieSpin30Time;
    const auto none = Goal(a, Claimed, 10, 25, 2);     // 0 unpaid
    const auto two = Goal(a, CanClaim, 10, 25, 0);     // 2 unpaid
    const auto one = Goal(a, CanClaim, 10, 19.9f, 0);  // 1 unpaid: the whole part of 1.99
    EXPECT_LT(DataQuestAchievement::SortAchievement(two, one), 0);
    EXPECT_LT(DataQuestAchievement::SortAchievement(one, none), 0);
    EXPECT_GT(DataQuestAchievement::SortAchievement(none, two), 0);
    EXPECT_EQ(DataQuestAchievement::SortAchievement(two, two), 0);
}

// Dividing 0 by 0 would give NaN, which compares false with everything and breaks the ordering a
// sort needs. Counting the target as 1 keeps the result defined, and equal goals compare as 0.
TEST_F(RecordOperations, AZeroTargetSortsAsATargetOfOne) {
    using enum MissionState;
    const auto q = QuestAchievementEnum::QuestLoginGame;
    const auto broken = Goal(q, CannotClaim, 0, 0);  // all of 1 missing
    const auto open = Goal(q, CannotClaim, 2, 1);    // half missing
    EXPECT_EQ(DataQuestAchievement::SortQuest(broken, broken), 0);
    EXPECT_GT(DataQuestAchievement::SortQuest(broken, open), 0);
    EXPECT_LT(DataQuestAchievement::SortQuest(open, broken), 0);
    EXPECT_EQ(DataQuestAchievement::SortAchievement(broken, broken), 0);
    // Three done of a tier of 0 are three tiers of 1.
    EXPECT_LT(DataQuestAchievement::SortAchievement(Goal(q, CanClaim, 0, 3), Goal(q, CanClaim, 1, 2)), 0);
}

}  // namespace
