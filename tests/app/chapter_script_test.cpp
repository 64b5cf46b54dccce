#include <gtest/gtest.h>

#include <string>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/hub/HubDefaults.h"
#include "core/records/StoryData.h"
#include "engine/json/Json.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/PrefsFile.h"
#include "tests/support/TempFolder.h"

namespace {

nlohmann::ordered_json ReadJson(const std::string& text) {
    const auto parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed) << text.substr(0, 200);
    return parsed ? parsed.value() : nlohmann::ordered_json{};
}

// The first chapter from the map, level after level: each level is won once, after any
// losses of its own, in the story's order; every third win was tripled by its video; the
// boss level hands out the chapter's reward fighter, which the collection then owns.
TEST(ChapterScriptTest, TheFirstChaptersLevelsAreWonInTurnUpToTheBossAndItsRewardFighter) {
    enginetest::TempFolder scratch;
    apptest::PlayTheTutorial(scratch);
    RunnerOptions options = apptest::ScriptOptions(scratch, "chapter1.play");
    options.maxSeconds = 20000;  // the script's own first line asks for it
    ASSERT_EQ(RunHeadless(options), kRunCompleted);

    const auto report = apptest::ReadReport(scratch, "report.json");
    const StoryData story = HubAsset::Load<StoryData>("data/StoryData");
    const int rewardFighter =
        static_cast<int>(HubAsset::Load<HubDefaults>(HubDefaults::kAssetPath).listRewardIdStory.at(0));
    ASSERT_NE(rewardFighter, 0);
    int next = 1;  // the level to be won next
    int losses = 0;
    for (const auto& played : report["story"]) {
        SCOPED_TRACE(played.dump());
        const int level = played["level"].get<int>();
        ASSERT_EQ(level, next) << "a lost level is played again before the next";
        if (!played["won"].get<bool>()) {
            ++losses;
            continue;
        }
        const ElementStoryData& data = story.elementStoryData.at(static_cast<size_t>(level - 1));
        const int times = level % 3 == 0 ? 3 : 1;
        EXPECT_EQ(played["tripled"].get<bool>(), level % 3 == 0);
        EXPECT_EQ(played["gold"].get<int>(), times * data.rewardGoldStory);
        EXPECT_EQ(played["gems"].get<int>(), times * data.rewardGemsStory);
        EXPECT_EQ(played["rewardFighter"], level == 18 ? nlohmann::ordered_json(rewardFighter) : nullptr);
        ++next;
    }
    EXPECT_EQ(next, 19) << "all 18 levels won";
    EXPECT_GT(losses, 0) << "this seed loses some levels, and plays them again";

    const auto rows = enginetest::ReadPrefRows(options.profile + "/prefs.db");
    EXPECT_EQ(ReadJson(rows.at("StoryData"))["maxIndexOpen"], 18) << "the second chapter is open";
    bool owned = false;
    for (const auto& fighter : ReadJson(rows.at("Collection"))) {
        if (fighter["name"] == rewardFighter) owned = fighter["unlockType"] == 0;
    }
    EXPECT_TRUE(owned) << "the chapter's reward fighter " << rewardFighter;
}

}  // namespace
