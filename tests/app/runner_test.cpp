#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

// Runs the game's runner as a player would, and returns its exit code.
int RunGame(const std::vector<std::string>& args) {
    std::vector<std::string> argv{GAME_RUNNER_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, raw[0], nullptr, nullptr, raw.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> ReadPrefs(const std::string& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        rows[key] = value ? value : "";
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> Keys(const std::map<std::string, std::string>& rows) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : rows) keys.push_back(key);
    return keys;
}

TEST(RunnerTest, FirstStartLeavesExactlyTheNewPlayersRecordsAndALaterStartKeepsThem) {
    enginetest::TempFolder profile;
    const std::string folder = profile.File("profile");
    ASSERT_EQ(RunGame({"--profile", folder, "--frames", "120", "--seed", "7"}), 0);

    const auto first = ReadPrefs(folder + "/prefs.db");
    EXPECT_THAT(Keys(first), ::testing::ElementsAre("AchievementData", "Collection", "CustomData", "FirstOpenGame",
                                                    "IapSave", "MissionStoryData", "PVPData", "QuestData", "StoryData",
                                                    "TouramentData", "UserEmpty"));
    EXPECT_EQ(first.at("FirstOpenGame"), "1");
    for (const auto& [key, value] : first) {
        SCOPED_TRACE(key);
        EXPECT_EQ(value.find('\n'), std::string::npos) << "records are single-line JSON";
        if (key != "FirstOpenGame") {
            EXPECT_TRUE(engine::Json::Parse(value)) << value.substr(0, 80);
        }
    }
    const auto player = engine::Json::Parse(first.at("UserEmpty")).value();
    EXPECT_EQ(player.begin().key(), "golds") << "fields in declaration order";
    EXPECT_NE(first.at("UserEmpty").find("\"golds\":1000.0"), std::string::npos) << "floats carry a fraction";
    const auto trial = player["dateTimeTrial"].get<std::string>();
    EXPECT_EQ(trial, player["dateTimeFreeSpin"].get<std::string>());
    ASSERT_TRUE(engine::DateTime::Parse(trial)) << trial;

    ASSERT_EQ(RunGame({"--profile", folder, "--frames", "120", "--seed", "7"}), 0);
    auto second = ReadPrefs(folder + "/prefs.db");
    // The reminders, whose keys the first start's clear took, schedule themselves now.
    EXPECT_EQ(second.erase("KEY_NOTIFICATION_DAY"), 1u);
    EXPECT_EQ(second.erase("KEY_NOTIFICATION_DAY_FIRST"), 1u);
    EXPECT_EQ(second, first) << "a later start writes nothing it did not change";
}

TEST(RunnerTest, AProfileThatIsNotAFolderIsRefusedWithAnError) {
    enginetest::TempFolder profile;
    const std::string file = profile.Write("not-a-folder", "x");
    EXPECT_NE(RunGame({"--profile", file, "--frames", "1"}), 0);
}

TEST(RunnerTest, AnUnknownOptionIsRefused) { EXPECT_NE(RunGame({"--no-such-option"}), 0); }

}  // namespace
