#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "core/hub/RecordDigest.h"
#include "engine/json/Json.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ExecSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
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
    std::filesystem::create_directories(scratch / "profile");
    const auto store = scratch / "profile" / "prefs.db";
    ExecSql(store, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
    ExecSql(store, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    EXPECT_EQ(RunHeadless(ShortRun(scratch)), kRunFailed);
    const auto report = engine::Json::Parse(ReadAll(scratch.File("report.json")));
    ASSERT_TRUE(report);
    const std::string failure = report.value()["failure"].get<std::string>();
    EXPECT_NE(failure.find("could not be saved"), std::string::npos) << failure;
    EXPECT_EQ(failure.rfind("the record \"", 0), 0u) << failure;
}

TEST(RunnerSavesTest, EachCommittedRecordIsPrintedWithTheDigestOfItsStoredText) {
    enginetest::TempFolder scratch;
    testing::internal::CaptureStdout();
    const int code = RunHeadless(ShortRun(scratch));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, kRunCompleted) << out;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((scratch / "profile" / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'UserEmpty'", -1, &select, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    const std::string stored(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                             static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    sqlite3_finalize(select);
    sqlite3_close(db);
    const std::string line = "game: committed UserEmpty " + RecordDigest(stored) + "\n";
    ASSERT_NE(out.rfind(line), std::string::npos) << out;
    // The last line for the record names the text as stored.
    EXPECT_EQ(out.find("game: committed UserEmpty ", out.rfind(line) + 1), std::string::npos) << out;
}

TEST(RunnerSavesTest, AMissingDataAssetMeansTheRunCouldNotStartAndWritesNoRecord) {
    enginetest::TempFolder scratch;
    const auto assets = scratch / "assets";
    std::filesystem::copy(std::getenv("GAME_ASSETS_DIR"), assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "data" / "BossData.json");
    enginetest::ScopedEnv env("GAME_ASSETS_DIR", assets.c_str());

    EXPECT_EQ(RunHeadless(ShortRun(scratch)), kRunError);
    std::error_code error;
    EXPECT_FALSE(std::filesystem::exists(scratch / "profile" / "prefs.db.before-clear", error));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((scratch / "profile" / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    // The settings of other components (the language) may be stored; no record and no marker is.
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT COUNT(*) FROM prefs WHERE key IN ('FirstOpenGame', 'UserEmpty', "
                                 "'Collection', 'StoryData', 'CustomData', 'PVPData', 'IapSave', 'QuestData')",
                                 -1, &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

}  // namespace
