/*
 * Checks StoryProgressTool::PrepareAt, which takes a story profile to an asked level index by
 * winning the levels before it. A test builds a MemoryProfile, calls PrepareAt on its hub, then
 * compares the hub's records and the stored text with values worked out from the level data. The
 * first test uses a fresh profile per index, the second pins index zero, and the third starts from
 * a profile that has already won some levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "core/records/StaticValue.h"
#include "devtools/StoryProgressTool.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/loading/PickSlot.h"
#include "tests/support/EngineHarness.h"

namespace {

// Levels are numbered through the whole campaign, so chapter c starts at level 18c: levels 0 to 17
// are chapter 0 and level 18 opens chapter 1.
constexpr int kChapterLevels = 18;

// A new player's profile in memory, with the data hub woken on it as the game's boot wakes it.
struct MemoryProfile {
    enginetest::EngineHarness harness{3};
    ObjectPooling* hub = nullptr;

    MemoryProfile() {
        // Both stores go to memory before the hub is created, because the hub takes its records
        // from them when it wakes.
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        harness.BuildScene("Hub", [] {});
        hub = engine::GameObject::Create("Hub")->AddComponent<ObjectPooling>();
    }
    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
    const ElementStoryData& Level(int index) const {
        return hub->storyDataConstance.elementStoryData.at(static_cast<size_t>(index));
    }
    const QuestAchievementElement& StoryWinsAchievement() {
        return *hub->achievementData.GetQuestAchievementById(QuestAchievementEnum::AchieCompelete10Story);
    }
};

struct IndexCase {
    int asked;
    int prepared;  // the index the profile stands at afterwards
};

TEST(StoryProgressToolTest, APreparedProfileHasWonEveryLevelBeforeTheIndexWithItsRewardsStarsAndFighters) {
    // Covers nothing won, part of a chapter, one and two whole chapters, and an index past the
    // campaign, where 250 is cut to 180.
    const IndexCase cases[] = {{0, 0}, {5, 5}, {18, 18}, {36, 36}, {250, 180}};
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.asked);
        // A new profile per case keeps one case's wins and payments out of the next.
        MemoryProfile profile;
        ObjectPooling& hub = *profile.hub;
        ASSERT_EQ(hub.numberAllMap, 180);
        const float gold = hub.UserEmpty.golds;
        const float gems = hub.UserEmpty.gems;
        const float storyWins = profile.StoryWinsAchievement().numberMissionComplete;
        for (const CharacterID reward : hub.listRewardIdStory) {
            ASSERT_FALSE(PickSlot::IsOwned(hub, static_cast<int>(reward))) << "a new player owns no reward fighter";
        }
        enginetest::LogCapture log;

        EXPECT_EQ(StoryProgressTool::PrepareAt(hub, c.asked), c.prepared);

        EXPECT_EQ(hub.storyData.maxIndexOpen, c.prepared);
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("Tutorial")) << "the tutorial is done";
        float paidGold = 0;
        float paidGems = 0;
        for (int level = 0; level < hub.numberAllMap; ++level) {
            const auto at = static_cast<size_t>(level);
            // The index is the first level not won: for 5, levels 0 to 4 are won and level 5 stays
            // without stars.
            const bool won = level < c.prepared;
            ASSERT_EQ(hub.storyData.isFirstWins[at], won) << "level " << level;
            ASSERT_EQ(hub.storyData.listStars[at], won ? 3 : 0) << "level " << level;
            if (won) {
                ASSERT_EQ(hub.listMissionStory[at].saveMissionStars, (std::vector<int>{1, 1, 1})) << level;
                // Sums the first-win amounts alone, so a level paid twice or at its replay amount
                // breaks the balance check below.
                paidGold += static_cast<float>(profile.Level(level).rewardGoldStory);
                paidGems += static_cast<float>(profile.Level(level).rewardGemsStory);
            }
        }
        EXPECT_FLOAT_EQ(hub.UserEmpty.golds, gold + paidGold) << "each level's first-win gold, once";
        EXPECT_FLOAT_EQ(hub.UserEmpty.gems, gems + paidGems);
        for (size_t chapter = 0; chapter < hub.storyData.listRewardCollectionStarInStoryMode.size(); ++chapter) {
            SCOPED_TRACE(testing::Message() << "chapter " << chapter);
            const int first = static_cast<int>(chapter) * kChapterLevels;
            // Wins that fall in this chapter. For index 5, chapter 0 gets 5 and chapter 1 gets
            // clamp(-13, 0, 18) = 0; for index 36, chapters 0 and 1 get 18 and chapter 2 gets 0.
            const int wonHere = std::clamp(c.prepared - first, 0, kChapterLevels);
            const auto& milestones = hub.storyData.listRewardCollectionStarInStoryMode[chapter];
            EXPECT_FLOAT_EQ(milestones.totalStarsCollected, 3.0f * static_cast<float>(wonHere));
            for (int step = 0; step < 3; ++step) {
                // The milestones lie at 18, 36 and 54 stars. Five wins give 15 stars and reach
                // none, while 18 wins give 54 and reach all three.
                const bool reached = 3 * wonHere >= kChapterLevels * (step + 1);
                // A claim list shorter than three entries counts as not reached, and the size
                // check keeps the index inside it.
                EXPECT_EQ(step < static_cast<int>(milestones.isCanClaims.size()) &&
                              milestones.isCanClaims[static_cast<size_t>(step)],
                          reached)
                    << "milestone " << step;
            }
            const int reward = static_cast<int>(hub.listRewardIdStory[chapter]);
            EXPECT_EQ(PickSlot::IsOwned(hub, reward), wonHere == kChapterLevels) << "its boss level won";
        }
        EXPECT_EQ(PickSlot::CustomHeroId(hub) != PickSlot::kCustomStandIn, c.prepared >= kChapterLevels)
            << "the custom hero opens once the first chapter is won";
        EXPECT_FLOAT_EQ(profile.StoryWinsAchievement().numberMissionComplete, storyWins + c.prepared);
        // Everything went through the hub's saves: what is stored is what the hub holds.
        EXPECT_EQ(MemoryProfile::Stored(StaticValue::Story), engine::Json::Write(hub.storyData));
        EXPECT_EQ(MemoryProfile::Stored(StaticValue::MissionStory), engine::Json::Write(hub.listMissionStory));
        EXPECT_EQ(MemoryProfile::Stored(StaticValue::UserEmpty), engine::Json::Write(hub.UserEmpty));
        EXPECT_EQ(MemoryProfile::Stored(StaticValue::Collection), engine::Json::Write(hub.listElementDataCharacter));
        EXPECT_EQ(MemoryProfile::Stored(StaticValue::AchievementData), engine::Json::Write(hub.achievementData));
        EXPECT_EQ(log.Contains("outside the campaign of 180 levels; the profile is prepared at 180"),
                  c.asked != c.prepared);
    }
}

TEST(StoryProgressToolTest, IndexZeroChangesNoRecordAndOnlyMarksTheTutorialDone) {
    MemoryProfile profile;
    const char* const records[] = {"StoryData", "MissionStoryData", "UserEmpty", "Collection", "AchievementData"};
    // The stored texts are compared, so a changed field in one of these five records fails even if
    // the hub's memory looks the same.
    std::vector<std::string> before;
    for (const char* key : records) before.push_back(MemoryProfile::Stored(key));
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("Tutorial"));

    EXPECT_EQ(StoryProgressTool::PrepareAt(*profile.hub, 0), 0);

    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(MemoryProfile::Stored(records[k]), before[k]) << records[k];
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Tutorial"));
}

// A profile played before keeps what it has: a level won with three stars is left, one won
// with fewer is won again as a replay pays (its later-win amounts, the missing stars added to
// the chapter), and a profile further on than the index keeps its progress.
TEST(StoryProgressToolTest, APlayedProfileIsTakenOnFromWhereItStands) {
    MemoryProfile profile;
    ObjectPooling& hub = *profile.hub;
    const int replayed = 1;
    // currentMapOpen picks the level a win is written to: level 0 gets three stars here, level 1
    // just one.
    hub.storyData.currentMapOpen = 0;
    hub.SetWinDataStory({1, 1, 1});
    hub.storyData.currentMapOpen = replayed;
    hub.SetWinDataStory({1, 0, 0});
    // This reference is read again after PrepareAt, so it relies on the hub keeping the list in
    // place.
    auto& chapter = hub.storyData.listRewardCollectionStarInStoryMode[0];
    // Set by hand to the 3 + 1 stars won above.
    chapter.totalStarsCollected = 4;
    ASSERT_EQ(hub.storyData.maxIndexOpen, 2);
    const float gold = hub.UserEmpty.golds;

    EXPECT_EQ(StoryProgressTool::PrepareAt(hub, 3), 3);

    EXPECT_EQ(hub.storyData.listStars[replayed], 3);
    EXPECT_FLOAT_EQ(chapter.totalStarsCollected, 4 + 2 + 3)
        << "the replayed level's two missing stars, the new level's three";
    // Level 0 pays nothing, level 1 its later-win gold and level 2 its first-win gold.
    EXPECT_FLOAT_EQ(hub.UserEmpty.golds, gold + static_cast<float>(profile.Level(replayed).rewardGoldStorySecond +
                                                                   profile.Level(2).rewardGoldStory));
    EXPECT_EQ(hub.storyData.maxIndexOpen, 3);

    enginetest::LogCapture log;
    const float further = hub.UserEmpty.golds;
    // The return value is the asked index 1, while maxIndexOpen stays at 3; the two differ when
    // the profile is ahead.
    EXPECT_EQ(StoryProgressTool::PrepareAt(hub, 1), 1);
    EXPECT_EQ(hub.storyData.maxIndexOpen, 3) << "a win is never taken back";
    EXPECT_FLOAT_EQ(hub.UserEmpty.golds, further) << "nothing is won again";
    EXPECT_TRUE(log.Contains("the profile is at index 3 already and keeps its progress"));
}

}  // namespace
