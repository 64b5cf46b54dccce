#include <gtest/gtest.h>

#include <string>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/StoryData.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TempFolder.h"

namespace {

int Writes(const nlohmann::ordered_json& report, const std::string& key) {
    for (const auto& record : report["records"]) {
        if (record["key"] == key) return record["writes"].get<int>();
    }
    return 0;
}

// From the home screen through the story map and the level panel to level 1's fight, its
// dialogue and result, and home again: the buttons a script names are the game's own.
TEST(StoryScriptTest, TheStoryScriptWinsLevelOneThroughTheMapAndGoesHomeWithItsReward) {
    enginetest::TempFolder scratch;
    apptest::PlayTheTutorial(scratch);
    const auto before = apptest::ReadReport(scratch, "tutorial.json")["wallet"];
    ASSERT_EQ(RunHeadless(apptest::ScriptOptions(scratch, "story.play")), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    const auto& fights = report["fights"];
    ASSERT_EQ(fights.size(), 1u) << fights.dump(2);
    const ElementStoryData level = HubAsset::Load<StoryData>("data/StoryData").elementStoryData.at(0);
    EXPECT_EQ(fights[0]["mode"], "StoryMode");
    EXPECT_EQ(fights[0]["npc"]["id"].get<int>(), static_cast<int>(level.characterStoryData.name));
    EXPECT_EQ(fights[0]["winner"], "player") << fights[0].dump(2);
    const auto& wallet = report["wallet"];
    EXPECT_EQ(wallet["gold"].get<float>(), before["gold"].get<float>() + static_cast<float>(level.rewardGoldStory));
    EXPECT_EQ(wallet["gems"].get<float>(), before["gems"].get<float>() + static_cast<float>(level.rewardGemsStory));
    EXPECT_GT(Writes(report, "MissionStoryData"), 0);
    EXPECT_GT(Writes(report, "StoryData"), 0);
}

// A run at story index 18 starts on a profile that has done the tutorial and won the first
// chapter: no tutorial fight, the chapter's first-win gold and gems in the purse, the map on
// chapter 2 and the chapter's reward fighter owned (the script checks both on screen).
TEST(StoryScriptTest, ARunAtStoryIndexEighteenStartsAtHomeWithTheFirstChapterWon) {
    enginetest::TempFolder scratch;
    RunnerOptions options = apptest::ScriptOptions(scratch, "story_chapter2.play");
    options.storyIndex = 18;
    ASSERT_EQ(RunHeadless(options), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    EXPECT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
    EXPECT_TRUE(report["fights"].empty()) << "the tutorial is done";
    EXPECT_EQ(report["scenes"], nlohmann::ordered_json::array({"Boot", "HomeScene"}));
    const auto levels = HubAsset::Load<StoryData>("data/StoryData").elementStoryData;
    float gold = 1000;  // a new player's
    float gems = 50;
    for (size_t level = 0; level < 18; ++level) {
        gold += static_cast<float>(levels.at(level).rewardGoldStory);
        gems += static_cast<float>(levels.at(level).rewardGemsStory);
    }
    EXPECT_EQ(report["wallet"]["gold"].get<float>(), gold);
    EXPECT_EQ(report["wallet"]["gems"].get<float>(), gems);
}

}  // namespace
