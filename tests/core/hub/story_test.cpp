/*
 * Checks the story lists and what a win does to them. StoryPadding lengthens lists that are too
 * short for the number of levels, and the hub's lists come out padded in the same way after a
 * load. SetWinDataStory then writes into them by level index. Padding on load changes memory only,
 * while a win is saved at once.
 */
#include "core/hub/StoryPadding.h"
#include "tests/core/hub/HubFixture.h"

namespace hubtest {
namespace {

struct PadCase {
    size_t stars;
    size_t firstWins;
    size_t missions;
    size_t expectedStars;
    size_t expectedFirstWins;
    size_t expectedMissions;
};

TEST(StoryPaddingTest, ListsGrowToTwoPastTheLastLevelAndNeverEndShorterThanTheStars) {
    // With 180 levels a list of 100 grows to 182, but one of 181 stays, as it already has an entry
    // for index 180. The other lists must also reach the length of the stars: 200 stars take 181
    // wins and missions to 200, while 300 wins are not cut to 250.
    const PadCase cases[] = {
        {0, 0, 0, 182, 182, 182},       {181, 181, 181, 181, 181, 181}, {100, 100, 100, 182, 182, 182},
        {182, 182, 182, 182, 182, 182}, {181, 10, 3, 181, 182, 182},    {200, 181, 181, 200, 200, 200},
        {250, 300, 0, 250, 300, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stars " << c.stars << ", firstWins " << c.firstWins << ", missions "
                                        << c.missions);
        StoryDataSave story;
        // The fill differs from what padding adds, 2 against 0 and true against false, so the
        // loops at the end can tell old entries from new.
        story.listStars.assign(c.stars, 2);
        story.isFirstWins.assign(c.firstWins, true);
        std::vector<MissionStoryMap> missions(c.missions, MissionStoryMap({1, 1, 1}));
        StoryPadding::PadStory(story, 180);
        // Comes after PadStory because it takes the length the stars have once they are padded.
        StoryPadding::PadMissions(missions, 180, story.listStars.size());
        EXPECT_EQ(story.listStars.size(), c.expectedStars);
        EXPECT_EQ(story.isFirstWins.size(), c.expectedFirstWins);
        EXPECT_EQ(missions.size(), c.expectedMissions);
        for (size_t i = c.stars; i < story.listStars.size(); ++i) ASSERT_EQ(story.listStars[i], 0);
        for (size_t i = c.firstWins; i < story.isFirstWins.size(); ++i) ASSERT_FALSE(story.isFirstWins[i]);
        for (size_t i = c.missions; i < missions.size(); ++i) {
            ASSERT_EQ(missions[i].saveMissionStars, (std::vector<int>{0, 0, 0}));
        }
    }
}

using StoryTest = HubTest;

TEST_F(StoryTest, ShortStoredListsArePaddedWhenLoaded) {
    ObjectPooling* hub = StartHub();
    StoryDataSave story;
    story.listStars.assign(181, 1);
    story.isFirstWins.assign(4, true);
    engine::PlayerPrefs::SetString("StoryData", engine::Json::Write(story));
    engine::PlayerPrefs::SetString("MissionStoryData", "[]");
    engine::PlayerPrefs::Save();
    hub->LoadStoryData();
    hub->LoadMissionStory();
    EXPECT_EQ(hub->storyData.listStars.size(), 181u);
    EXPECT_EQ(hub->storyData.isFirstWins.size(), 182u);
    EXPECT_EQ(hub->listMissionStory.size(), 182u);
    EXPECT_EQ(Stored("MissionStoryData"), "[]") << "padding on load is not saved";
}

TEST_F(StoryTest, WinKeepsTheBestStarsMarksTheWinAndOpensTheNextLevel) {
    ObjectPooling* hub = StartHub();
    hub->storyData.currentMapOpen = 4;
    hub->storyData.maxIndexOpen = 4;
    hub->storyData.listStars[4] = 3;

    // A win earns the sum of its missions, here 1 + 0 + 1 = 2 stars, which is below the stored 3
    // and so does not replace it.
    hub->SetWinDataStory({1, 0, 1});

    EXPECT_EQ(hub->storyData.listStars[4], 3);
    EXPECT_TRUE(hub->storyData.isFirstWins[4]);
    EXPECT_EQ(hub->storyData.maxIndexOpen, 5);
    EXPECT_EQ(hub->listMissionStory[4].saveMissionStars, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Stored("StoryData"), engine::Json::Write(hub->storyData));
    EXPECT_EQ(Stored("MissionStoryData"), engine::Json::Write(hub->listMissionStory));

    hub->storyData.currentMapOpen = 2;
    hub->SetWinDataStory({1, 1, 0});
    EXPECT_EQ(hub->storyData.listStars[2], 2);
    EXPECT_EQ(hub->storyData.maxIndexOpen, 5) << "a replayed level opens nothing";

    hub->storyData.currentMapOpen = 180;
    hub->storyData.maxIndexOpen = 180;
    // Index 180 is the last level, although the padded lists run on to index 181.
    hub->SetWinDataStory({1, 1, 1});
    EXPECT_EQ(hub->storyData.maxIndexOpen, 180) << "the last level opens nothing";
}

TEST_F(StoryTest, WinOnALevelOutsideTheListsIsAnErrorAndChangesNothing) {
    ObjectPooling* hub = StartHub();
    hub->storyData.currentMapOpen = 500;
    const std::string before = Stored("StoryData");
    enginetest::LogCapture log;
    // 500 is far past the 182 entries, so the win must be refused before a list is indexed with
    // it.
    hub->SetWinDataStory({1, 1, 1});
    EXPECT_EQ(Stored("StoryData"), before);
    EXPECT_TRUE(log.Contains("Story win for level 500"));
}

}  // namespace
}  // namespace hubtest
