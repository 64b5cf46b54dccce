/*
 * Checks the campaign rules behind the story screens without any UI: adding chapter stars,
 * recording a win, and looking up levels, chapters and opponents by number. Every test starts its
 * own hub on in-memory storage, sets a few story fields, calls the rule and compares the live
 * data, and for added stars also the stored JSON, with the expected result. StoryLookup is called
 * without being handed a hub, so the hub is started first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "modes/story/StoryLookup.h"
#include "tests/support/EngineHarness.h"

namespace {

// The data hub on the game's own story data and defaults.
class StoryProgressTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{3};

    // Storage is switched to memory before any hub starts, so the hub begins from defaults and no
    // test touches saved data on the machine.
    StoryProgressTest() {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        harness.BuildScene("Hub", [] {});
    }
    static ObjectPooling* StartHub() { return engine::GameObject::Create("Hub")->AddComponent<ObjectPooling>(); }
    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
};

struct StarCase {
    float before;
    float added;
    std::vector<bool> reached;  // milestones 18, 36, 54
};

TEST_F(StoryProgressTest, AddStarMarksEveryMilestoneTheTotalReachesAndAlwaysSaves) {
    ObjectPooling* hub = StartHub();
    // A milestone is met at equality: 35 + 1 = 36 marks the second. Fractions are not rounded up,
    // so 17.5 + 0.4 = 17.9 leaves the first unmarked. In 36 + 18 just the first mark is set
    // beforehand, yet all three are expected, because the marks follow the whole total of 54.
    const StarCase cases[] = {
        {0, 17, {false, false, false}},       {0, 18, {true, false, false}}, {17, 1, {true, false, false}},
        {0, 20, {true, false, false}},        {18, 18, {true, true, false}}, {35, 1, {true, true, false}},
        {36, 18, {true, true, true}},         {51, 3, {true, true, true}},   {20, 0, {true, false, false}},
        {17.5f, 0.4f, {false, false, false}},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.added);
        RewardCollectionStarInStoryMode& chapter = hub->storyData.listRewardCollectionStarInStoryMode[2];
        chapter.totalStarsCollected = c.before;
        chapter.isCanClaims.assign(3, false);
        // A milestone reached before stays reached whatever the new total.
        if (c.before >= 18) chapter.isCanClaims[0] = true;
        // With the key gone, a match below can come only from a save made by AddStar itself.
        engine::PlayerPrefs::DeleteKey("StoryData");

        chapter.AddStar(c.added);

        EXPECT_FLOAT_EQ(chapter.totalStarsCollected, c.before + c.added);
        EXPECT_EQ(chapter.isCanClaims, c.reached);
        EXPECT_EQ(Stored("StoryData"), engine::Json::Write(hub->storyData)) << "saved, also for 0 stars";
    }
}

TEST_F(StoryProgressTest, WinningTheLastLevelOpensNothingMoreAndAReplayOnlyRaisesItsStars) {
    ObjectPooling* hub = StartHub();
    const int last = hub->numberAllMap - 1;
    hub->storyData.maxIndexOpen = last;
    hub->storyData.currentMapOpen = last;
    // maxIndexOpen goes one past the last index, which stands for a finished campaign; the second
    // win must not push it further.
    hub->SetWinDataStory({1, 0, 0});
    EXPECT_EQ(hub->storyData.maxIndexOpen, hub->numberAllMap);
    hub->SetWinDataStory({1, 1, 1});
    EXPECT_EQ(hub->storyData.maxIndexOpen, hub->numberAllMap) << "the end of the campaign stays the end";
    EXPECT_EQ(hub->storyData.listStars[static_cast<size_t>(last)], 3);

    hub->storyData.currentMapOpen = 3;
    hub->storyData.listStars[3] = 2;
    // One mission is worth one star, below the saved 2, so the count stays while the mission list
    // takes this latest result.
    hub->SetWinDataStory({1, 0, 0});
    EXPECT_EQ(hub->storyData.listStars[3], 2) << "a worse replay keeps the best";
    EXPECT_EQ(hub->listMissionStory[3].saveMissionStars, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(hub->storyData.maxIndexOpen, hub->numberAllMap);
}

TEST_F(StoryProgressTest, LookupsBeyondTheRecordsAreLoggedAndFindNothing) {
    ObjectPooling* hub = StartHub();
    enginetest::LogCapture log;
    const int levels = static_cast<int>(hub->storyDataConstance.elementStoryData.size());
    EXPECT_NE(StoryLookup::Level(levels - 1), nullptr);
    EXPECT_EQ(StoryLookup::Level(levels), nullptr);
    EXPECT_EQ(StoryLookup::Level(-1), nullptr);
    EXPECT_TRUE(log.Contains("Story: no level " + std::to_string(levels)));
    EXPECT_NE(StoryLookup::Chapter(9), nullptr);
    EXPECT_EQ(StoryLookup::Chapter(10), nullptr);
    // Zero is the answer for no fighter, just as the lookups below fall back to false and 0 for
    // levels out of range.
    EXPECT_EQ(StoryLookup::RewardFighter(10), 0);
    EXPECT_TRUE(log.Contains("Story: no star milestones for chapter 10"));
    EXPECT_FALSE(StoryLookup::IsWon(100000));
    EXPECT_EQ(StoryLookup::Stars(-3), 0);
    EXPECT_EQ(StoryLookup::ClampChapter(12), 9);
    EXPECT_EQ(StoryLookup::ClampChapter(-1), 0);
}

TEST_F(StoryProgressTest, AnOpponentOfSeveralLevelsGivesTheFirstLevelsStatsAsANewCopy) {
    ObjectPooling* hub = StartHub();
    auto& levels = hub->storyDataConstance.elementStoryData;
    // Levels 2 and 5 now share an opponent but differ in attack, so the value returned shows which
    // level was used.
    levels[5].characterStoryData.name = levels[2].characterStoryData.name;
    levels[5].characterStoryData.atk = 999;
    const int id = static_cast<int>(levels[2].characterStoryData.name);
    auto first = hub->storyDataConstance.GetPrivateData(id);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->atk, levels[2].characterStoryData.atk);
    first->atk = 1;
    EXPECT_NE(hub->storyDataConstance.GetPrivateData(id)->atk, 1) << "a copy, not the data itself";
    EXPECT_FALSE(hub->storyDataConstance.GetPrivateData(98765).has_value());
}

}  // namespace
