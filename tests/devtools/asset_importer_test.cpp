/*
 * Tests the asset importer in two ways: as a command run in a child process, judged by its exit
 * code and output, and through AssetImporter::Run, judged by the outcome it returns. Both take an
 * asset file and a file of rows, which the tests write into a temporary folder. A successful
 * import must change the imported fields and nothing else, while a refused one must leave the
 * asset's text exactly as it was.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/records/StoryData.h"
#include "core/tuning/DataCharacter.h"
#include "devtools/AssetImporter.h"
#include "devtools/ImportRows.h"
#include "engine/json/Json.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace {

struct Run {
    // Stays -1 if the command could not be started or did not exit normally, so it equals none of
    // the codes the tests expect.
    int exitCode = -1;
    std::string output;  // standard output and standard error
};

Run RunImporter(const std::string& arguments) {
    Run run;
    // The shell splits the arguments at spaces, so the paths passed in must not contain any.
    // Standard error is joined to standard output because popen reads only the latter.
    const std::string command = std::string(ASSET_IMPORTER_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // pclose waits for the command to end and returns a wait status, from which the exit code
    // still has to be extracted.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first level holds values for an import to replace; the other two show whether levels without
// a row survive.
StoryData ThreeLevels() {
    StoryData story;
    story.elementStoryData.resize(3);
    story.elementStoryData[0].characterStoryData.strName = "Old";
    story.elementStoryData[0].rewardGoldStory = 10;
    return story;
}

const char* kStoryRows =
    R"([{"charName":"Cam1C2","Name":"Scout","Gold":150,"Gem":1,"Gold1":20,"Gem1":0,"Atk":40,"Hp":800,"Mp":200,"Crit":5,"Mode":"Normal"}])";

class AssetImporterTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    enginetest::TempAssets folder;
};

TEST_F(AssetImporterTest, CommandUpdatesACopyOfTheFighterTuningAndSaysWhatChanged) {
    const std::string original = ReadFile(std::string(GAME_SOURCE_DIR) + "/assets/data/DataCharacter.json");
    ASSERT_FALSE(original.empty());
    const std::string asset = folder.Write("DataCharacter.json", original);
    const auto before = engine::Json::Read<DataCharacter>(original);
    ASSERT_TRUE(before) << before.error();
    // The checks below reach entries 1 and 2, so the asset must hold at least three fighters.
    ASSERT_GE(before.value().listDataPrivate.size(), 3u);
    // The first row repeats what the asset holds, so only the third entry changes.
    const auto& first = before.value().listDataPrivate[0];
    const std::string rows = folder.Write(
        "rows.json",
        "[" + engine::Json::Write(ElementDataSet{first.strName, first.atk, first.maxHp, first.crit, first.maxPower}) +
            R"(,{"strName":"Talvo","atk":51.5,"maxHp":1500,"crit":5,"maxPower":2000})" +
            R"(,{"strName":"Talvo II","atk":77.25,"maxHp":1600,"crit":6,"maxPower":2100}])");

    const auto run = RunImporter("character " + asset + " " + rows);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The count covers matched rows, so it includes the first one although that changes no value.
    EXPECT_NE(run.output.find("3 rows read, 3 written"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("listDataPrivate[2].atk: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("-> 77.25"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("listDataPrivate[0]."), std::string::npos) << run.output;
    const std::string written = ReadFile(asset);
    EXPECT_GT(std::count(written.begin(), written.end(), '\n'), 100) << "laid out over lines for people to read";
    const auto after = engine::Json::Read<DataCharacter>(written);
    ASSERT_TRUE(after) << after.error();
    // Starting from the asset as it was and setting only the imported fields makes the comparison
    // below cover every other field of the record too.
    DataCharacter expected = before.value();
    expected.listDataPrivate[1].strName = "Talvo";
    expected.listDataPrivate[1].atk = 51.5f;
    expected.listDataPrivate[1].maxHp = 1500;
    expected.listDataPrivate[1].crit = 5;
    expected.listDataPrivate[1].maxPower = 2000;
    expected.listDataPrivate[2].strName = "Talvo II";
    expected.listDataPrivate[2].atk = 77.25f;
    expected.listDataPrivate[2].maxHp = 1600;
    expected.listDataPrivate[2].crit = 6;
    expected.listDataPrivate[2].maxPower = 2100;
    EXPECT_EQ(engine::Json::Write(after.value()), engine::Json::Write(expected));
    // No temporary file may remain beside the asset after the import.
    for (const auto& entry : std::filesystem::directory_iterator(folder.root())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

TEST_F(AssetImporterTest, CommandRefusesAFailedImportAndLeavesTheAssetAsItWas) {
    const std::string storyText = engine::Json::Write(ThreeLevels());
    const std::string asset = folder.Write("StoryData.json", storyText);
    // Position 1 is just after the opening bracket, so the bad row becomes row 0 and the valid one
    // follows it. One bad row must stop the whole import, the valid row included.
    const std::string rows = folder.Write(
        "rows.json", std::string(kStoryRows).insert(1, R"({"charName":"Nobody","Name":"X","Mode":"Easy"},)"));

    const auto run = RunImporter("story " + asset + " " + rows);

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("row 0: \"Nobody\" names no CharacterID member"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("left unchanged"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile(asset), storyText);
}

TEST_F(AssetImporterTest, CommandRejectsAnUnknownKindAndMissingArguments) {
    EXPECT_NE(RunImporter("shop a.json b.json").exitCode, 0);
    EXPECT_NE(RunImporter("story").exitCode, 0);
}

TEST_F(AssetImporterTest, StoryImportWritesTheAssetBack) {
    const std::string asset = folder.Write("StoryData.json", engine::Json::Write(ThreeLevels()));
    const std::string rows = folder.Write("rows.json", kStoryRows);

    const auto outcome = AssetImporter::Run(AssetImporter::Kind::Story, asset, rows);

    ASSERT_TRUE(outcome.ok()) << outcome.error;
    EXPECT_EQ(outcome.rowsWritten, 1);
    // The row holds eleven values. Gem1 is 0 and so is the level's field, which leaves 11 - 1 = 10
    // changes.
    EXPECT_EQ(outcome.changes.size(), 10u) << "all imported values but the second gems, 0 before and after";
    EXPECT_NE(
        std::find(outcome.changes.begin(), outcome.changes.end(), "elementStoryData[0].rewardGoldStory: 10 -> 150"),
        outcome.changes.end());
    const auto after = engine::Json::Read<StoryData>(ReadFile(asset));
    ASSERT_TRUE(after);
    EXPECT_EQ(after.value().elementStoryData[0].characterStoryData.name, CharacterID::Cam1C2);
    EXPECT_EQ(after.value().elementStoryData[0].modeNPC, ModeNpc::Normal);
    // One row for three levels must not shorten the list.
    EXPECT_EQ(after.value().elementStoryData.size(), 3u);
}

TEST_F(AssetImporterTest, NothingChangedLeavesTheFileAsWritten) {
    StoryData story = ThreeLevels();
    auto& level = story.elementStoryData[0];
    // These are the values kStoryRows holds, so importing that row finds nothing to change. The
    // second gems stay at their default of 0, which is what the row gives.
    level.characterStoryData = {CharacterID::Cam1C2, "Scout", "", 40, 800, 200, 5, {}};
    level.rewardGoldStory = 150;
    level.rewardGemsStory = 1;
    level.rewardGoldStorySecond = 20;
    level.modeNPC = ModeNpc::Normal;
    // Written by hand, not as the importer lays files out.
    const std::string text = engine::Json::Write(story) + "\n\n";
    // The two extra line breaks at the end would be lost if the importer wrote the file again, so
    // they reveal a needless write.
    const std::string asset = folder.Write("StoryData.json", text);

    const auto outcome = AssetImporter::Run(AssetImporter::Kind::Story, asset, folder.Write("rows.json", kStoryRows));

    ASSERT_TRUE(outcome.ok()) << outcome.error;
    EXPECT_TRUE(outcome.changes.empty());
    EXPECT_EQ(ReadFile(asset), text);
}

// Writing the record back would lose what it does not keep, so such an asset is refused.
TEST_F(AssetImporterTest, AnAssetHoldingMoreThanItsRecordIsRefused) {
    struct Case {
        const char* what;
        // Empty means that no file is written.
        std::string text;
        const char* error;
    };
    const std::string rowsPath = folder.Write("rows.json", kStoryRows);
    const std::vector<Case> cases = {
        {"unknown member", R"({"elementStoryData":[],"note":"kept by hand"})", "note: \"kept by hand\" -> (none)"},
        {"wrong type", R"({"elementStoryData":"none"})", "holds values its record does not keep"},
        {"not json", "{", "is not JSON"},
        {"missing file", "", "cannot open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string asset = (folder.root() / "Story.json").string();
        // All cases share one path, so the file of the case before has to go, or the missing-file
        // case would find it.
        std::filesystem::remove(asset);
        if (!c.text.empty()) folder.Write("Story.json", c.text);

        const auto outcome = AssetImporter::Run(AssetImporter::Kind::Story, asset, rowsPath);

        EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
        // For the missing file both sides are empty, since ReadFile gives an empty string when
        // there is nothing to open.
        EXPECT_EQ(ReadFile(asset), c.text);
    }
}

}  // namespace
