/*
 * Runs the game's headless runner inside the test process, each time on a profile in a temporary
 * folder, and checks what became of its saves. A save is made to fail by preparing prefs.db before
 * the run with an SQL trigger that aborts inserts. The outcome is then read from the return code,
 * the JSON report, the captured standard output and the rows left in the store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "core/hub/RecordDigest.h"
#include "engine/json/Json.h"
#include "tests/support/PrefsFile.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

// Reads the bytes as they are; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

RunnerOptions ShortRun(const enginetest::TempFolder& scratch) {
    RunnerOptions options;
    options.profile = scratch.File("profile");
    options.report = scratch.File("report.json");
    options.seed = 3;
    options.clock = "2026-03-14T10:00:00";
    options.frames = 20;
    return options;
}

TEST(RunnerSavesTest, ARunWhoseSavesFailEndsAsAFailureNamingTheRecord) {
    enginetest::TempFolder scratch;
    // The folder and the table have to exist before the run, because a trigger can only be
    // attached to a table that is already there.
    std::filesystem::create_directories(scratch / "profile");
    const auto store = scratch / "profile" / "prefs.db";
    enginetest::ExecSql(store, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
    enginetest::ExecSql(store,
                        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    EXPECT_EQ(RunHeadless(ShortRun(scratch)), kRunFailed);
    const auto report = engine::Json::Parse(ReadAll(scratch.File("report.json")));
    ASSERT_TRUE(report);
    const std::string failure = report.value()["failure"].get<std::string>();
    EXPECT_NE(failure.find("could not be saved"), std::string::npos) << failure;
    // A search backwards from position 0 can match only at position 0, so this tests how the
    // message begins.
    EXPECT_EQ(failure.rfind("the record \"", 0), 0u) << failure;
}

TEST(RunnerSavesTest, AFirstRunCutShortByAFailedSaveLeavesTheStoreAsItWas) {
    // The boot's saves are one transaction: the overlay's language, the reminders' schedule
    // and every first-run record, the one refused here among them.
    for (const std::string refused : {"MissionStoryData", "Collection"}) {
        SCOPED_TRACE(refused);
        enginetest::TempFolder scratch;
        std::filesystem::create_directories(scratch / "profile");
        const auto store = scratch / "profile" / "prefs.db";
        enginetest::ExecSql(store, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
        // Only the one key is refused, so other records may be inserted before the abort; the
        // empty store checked below shows that those were taken back too.
        enginetest::ExecSql(store, "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '" + refused +
                                       "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        RunnerOptions options = ShortRun(scratch);
        options.frames = 1;
        // The capture has to be ended before the next turn of the loop starts another, so nothing
        // between the two calls may leave the test.
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunHeadless(options), kRunFailed);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("game: committed"), std::string::npos) << out;
        EXPECT_TRUE(enginetest::ReadPrefRows(store).empty()) << "nothing half-written";
    }
}

TEST(RunnerSavesTest, EachCommittedRecordIsPrintedWithTheDigestOfItsStoredText) {
    enginetest::TempFolder scratch;
    testing::internal::CaptureStdout();
    const int code = RunHeadless(ShortRun(scratch));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, kRunCompleted) << out;

    const auto rows = enginetest::ReadPrefRows(scratch / "profile" / "prefs.db");
    ASSERT_TRUE(rows.count("UserEmpty"));
    const std::string& stored = rows.at("UserEmpty");
    const std::string line = "game: committed UserEmpty " + RecordDigest(stored) + "\n";
    // Finds the last place where the line stands; the search after it starts one character further
    // on, so that it cannot find the same line again.
    ASSERT_NE(out.rfind(line), std::string::npos) << out;
    // The last line for the record names the text as stored.
    EXPECT_EQ(out.find("game: committed UserEmpty ", out.rfind(line) + 1), std::string::npos) << out;
}

TEST(RunnerSavesTest, AMissingDataAssetMeansTheRunCouldNotStartAndWritesNoRecord) {
    enginetest::TempFolder scratch;
    const auto assets = scratch / "assets";
    // Works on a copy, so the assets other tests use keep their BossData.json. The variable is
    // read here, before it is pointed at the copy below.
    std::filesystem::copy(std::getenv("GAME_ASSETS_DIR"), assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "data" / "BossData.json");
    // Has to stay in scope until the run has returned, as the runner shares this process's
    // environment.
    enginetest::ScopedEnv env("GAME_ASSETS_DIR", assets.c_str());

    EXPECT_EQ(RunHeadless(ShortRun(scratch)), kRunError);
    std::error_code error;
    EXPECT_FALSE(std::filesystem::exists(scratch / "profile" / "prefs.db.before-clear", error));
    // The settings of other components (the language) may be stored; no record and no marker is.
    const auto rows = enginetest::ReadPrefRows(scratch / "profile" / "prefs.db");
    for (const char* key :
         {"FirstOpenGame", "UserEmpty", "Collection", "StoryData", "CustomData", "PVPData", "IapSave", "QuestData"}) {
        EXPECT_EQ(rows.count(key), 0u) << key;
    }
}

}  // namespace
