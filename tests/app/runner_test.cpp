/*
 * Starts the built game runner as a separate process, with the arguments a player would type, and
 * judges it from outside: by its exit code, its two output streams, the JSON report and the
 * profile's prefs.db. Exit 0 stands for a run that completed or stopped at its frame count, 1 for
 * a run that failed on the way, and 2 for one that was refused at the start. Runs that must repeat
 * are given a fixed seed and clock and a fresh profile. Where a test uses one profile for several
 * runs, their order matters, since each start goes on from what the last one stored.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/HubAsset.h"
#include "core/records/StoryData.h"
#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "tests/app/ScriptRun.h"
#include "tests/app/VersusScript.h"
#include "tests/support/PrefsFile.h"
#include "tests/support/TempFolder.h"

// POSIX leaves it to the program to declare this. It is handed to the runner as its environment,
// so a variable set with setenv in a test reaches the processes started after it.
extern char** environ;

namespace {

// The fixed start of the device's clock in the runs that must repeat: a local date and
// time on a morning, when the reminders of the first day are scheduled.
constexpr const char* kClock = "2026-03-14T10:00:00";
// A start at night, when no reminder is scheduled for the first day: the game draws less
// from its generator, and every fight after differs.
constexpr const char* kNightClock = "2026-03-14T21:45:00";

// The fights of the default play-through on a fresh profile with seed 3 from kClock, each
// as its outcome, winner, frames, the player's damage and the opponent's. Pinned, so that
// a change which makes fights play out differently shows at once; when the change is
// meant, take the new values from the report of
// `game_runner --seed 3 --clock 2026-03-14T10:00:00 --report FILE`.
const char* const kPinnedFights[] = {
    "knock-out \"player\" 3406 2334.07 610.59",
    "knock-out \"player\" 1438 2027.3 205.8",
    "knock-out \"player\" 2724 3122.91 1571.21",
    "quit null 1208 0.0 70.74",
};

// Starts the game's runner as a player would; its standard output and error go to the
// files given, or are dropped. The process id, or -1.
pid_t StartGame(const std::vector<std::string>& args, const std::string& out = "/dev/null",
                const std::string& err = "/dev/null") {
    // The program's own path comes first, as argv[0], and the test's arguments follow it.
    std::vector<std::string> argv{GAME_RUNNER_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers lead into the strings of argv, so argv must not change between here and the
    // spawn. The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> raw;
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t files;
    // These opens take place in the child, onto descriptors 1 and 2, and leave the test's own
    // output alone. Truncating means that a file used for several runs in a row holds only the
    // last run's text.
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawn takes the path as it is, without searching PATH, and reports a failure through
    // its return value, which is why that value decides here and not errno.
    const int spawned = posix_spawn(&pid, raw[0], &files, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return spawned == 0 ? pid : -1;
}

// The exit code of a started runner, or -1.
int WaitForGame(pid_t pid) {
    int status = 0;
    // The check for a negative id has to come first: waitpid takes -1 as "any child" and would
    // collect some other runner that is still at work.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    // A runner ended by a signal has no exit code and gives -1, so a crash cannot be taken for any
    // of the exit codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game's runner and returns its exit code.
int RunGame(const std::vector<std::string>& args, const std::string& out = "/dev/null",
            const std::string& err = "/dev/null") {
    return WaitForGame(StartGame(args, out, err));
}

// Binary mode keeps the bytes as stored, which the comparison of whole store files relies on. A
// file that is missing gives an empty string, so a check on its text fails instead of throwing.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The index counts from 0 while the report's levels count from 1, so level 2 is StoryLevel(1). An
// index past the end throws.
ElementStoryData StoryLevel(size_t index) {
    return HubAsset::Load<StoryData>("data/StoryData").elementStoryData.at(index);
}

// A goal of a report's list as its progress and state: "1 claimable".
std::string Goal(const nlohmann::ordered_json& goals, const std::string& name) {
    for (const auto& goal : goals) {
        if (goal["name"] != name) continue;
        // "%g" drops a fraction of zero, so a progress of 1.0 with the state "claimable" gives "1
        // claimable".
        char text[64];
        std::snprintf(text, sizeof text, "%g %s", goal["progress"].get<double>(),
                      goal["state"].get<std::string>().c_str());
        return text;
    }
    // A goal that is not in the list gives a text no expectation names, so the test fails showing
    // it.
    return "missing";
}

// A std::map is walked in the order of its keys, so the list comes out sorted and a test can name
// it element by element.
std::vector<std::string> Keys(const std::map<std::string, std::string>& rows) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : rows) keys.push_back(key);
    return keys;
}

TEST(RunnerTest, FirstStartLeavesExactlyTheNewPlayersRecordsAndALaterStartKeepsThem) {
    enginetest::TempFolder profile;
    const std::string folder = profile.File("profile");
    // Twenty frames end the run before the boot's switch to the home screen.
    ASSERT_EQ(RunGame({"--profile", folder, "--frames", "20", "--seed", "7", "--clock", kClock}), 0);

    // Keeps the whole store, keys and texts, to compare with the store after the second start.
    const auto first = enginetest::ReadPrefRows(folder + "/prefs.db");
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
    // A new player's trial and free spin are dated a day back, so both are free at once;
    // the device's clock starts at --clock and moves on by the frames stepped.
    EXPECT_THAT(trial, ::testing::StartsWith("2026-03-13T10:00:00.0"));

    // This start is given no --clock, unlike the first, so it runs at another date. The records
    // must come out the same all the same, the day-old trial and free spin included.
    ASSERT_EQ(RunGame({"--profile", folder, "--frames", "20", "--seed", "7"}), 0);
    auto second = enginetest::ReadPrefRows(folder + "/prefs.db");
    // The reminders and the language choice, whose keys the first start's clear took,
    // store themselves now.
    EXPECT_EQ(second.erase("YourLanguage"), 1u);
    // Erasing does two things: the count of 1 shows that the key was stored, and its removal
    // leaves the map with only the keys of the first start for the comparison below.
    EXPECT_EQ(second.erase("KEY_NOTIFICATION_DAY"), 1u);
    EXPECT_EQ(second.erase("KEY_NOTIFICATION_DAY_FIRST"), 1u);
    EXPECT_EQ(second, first) << "a later start writes nothing it did not change";
}

TEST(RunnerTest, AProfileThatIsNotAFolderIsRefusedWithAnError) {
    enginetest::TempFolder profile;
    const std::string file = profile.Write("not-a-folder", "x");
    // Only a code other than 0 is asked for, so this also passes if the runner ends in some other
    // way than with exit 2.
    EXPECT_NE(RunGame({"--profile", file, "--frames", "1"}), 0);
}

// Every option the run cannot start with ends it with exit 2 and a message that names the
// option, before the profile is touched.
TEST(RunnerTest, AnOptionErrorStopsTheRunWithExitTwoAndAReadableMessage) {
    enginetest::TempFolder scratch;
    const std::string folder = scratch.File("profile");
    const std::string err = scratch.File("err.txt");
    // Each case is a set of arguments and a part of the message they must bring. The numbers sit
    // just outside their ranges, such as 4294967296 for a highest seed of 4294967295 and 3601 for
    // a limit of 3600 reply frames, or are no whole numbers at all.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--no-such-option"}, "The following argument was not expected: --no-such-option"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, not \"-1\""},
        {{"--seed", "4294967296"}, "--seed: expected a whole number from 0 to 4294967295, not \"4294967296\""},
        {{"--seed", "7.5"}, "--seed: expected a whole number from 0 to 4294967295, not \"7.5\""},
        {{"--frames", "-1"}, "--frames: expected a whole number from 0 to 9223372036854775807, not \"-1\""},
        {{"--frames", "1e400"}, "--frames: expected a whole number from 0 to 9223372036854775807, not \"1e400\""},
        {{"--frames", "99999999999999999999"},
         "--frames: expected a whole number from 0 to 9223372036854775807, not \"99999999999999999999\""},
        {{"--max-seconds", "-1"}, "--max-seconds: expected seconds above 0 and at most 9223372036854, not \"-1\""},
        {{"--script", ""}, "--script: expected a file, not an empty name"},
        {{"--report", ""}, "--report: expected a file, not an empty name"},
        {{"--story-index", "-1"}, "--story-index: expected a whole number from 0 to 2147483647, not \"-1\""},
        {{"--story-index", "chapter2"},
         "--story-index: expected a whole number from 0 to 2147483647, not \"chapter2\""},
        {{"--story-index", "18.5"}, "--story-index: expected a whole number from 0 to 2147483647, not \"18.5\""},
        {{"--story-index", "2147483648"},
         "--story-index: expected a whole number from 0 to 2147483647, not \"2147483648\""},
        {{"--reply-frames", "-1"}, "--reply-frames: expected a whole number from 0 to 3600, not \"-1\""},
        {{"--reply-frames", "3601"}, "--reply-frames: expected a whole number from 0 to 3600, not \"3601\""},
        {{"--seed"}, "--seed"},
        {{"--record", ""}, "--record: expected a file, not an empty name"},
        {{"--replay", ""}, "--replay: expected a file, not an empty name"},
        // A replay's seed, clock, script and frames are the recording's.
        {{"--replay", "session.rec"}, "--frames excludes --replay"},
    };
    // The same error file serves every case, since each run empties it first, and the same profile
    // folder does too, since no case may create it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " \"" + c.args.back() + "\"" : ""));
        std::vector<std::string> args{"--profile", folder, "--frames", "1"};
        // The case's arguments go last, so a lone "--seed" really has no value after it. The
        // "--frames 1" in front is also what the --replay case collides with.
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(RunGame(args, "/dev/null", err), 2);
        const std::string message = ReadFile(err);
        EXPECT_THAT(message, ::testing::HasSubstr(c.message));
        // Written out, 1e400 would be a 1 with 400 zeros. A row of 21 digits betrays such a
        // number, while the largest limit a message quotes, 9223372036854775807, has 19 digits and
        // passes.
        EXPECT_THAT(message, ::testing::Not(::testing::ContainsRegex("[0-9]{21}"))) << "no number in full";
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
    EXPECT_EQ(RunGame({"--help"}), 0) << "asking for the options is no error";
}

TEST(RunnerTest, AnEmptyProfileNameIsRefusedRatherThanPlayingOnTheDefaultFolder) {
    enginetest::TempFolder scratch;
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may no longer hold the old value after
    // setenv. The pointer itself still tells an unset variable from an empty one when the old
    // state is put back.
    const std::string saved = before ? before : "";
    // Moves the place of the default profile into the empty scratch folder, so a runner that fell
    // back on it would leave something there to find, and would not touch the real one.
    setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);
    // The code is kept and checked only after the variable is restored, so that a failure cannot
    // leave the changed environment to the tests that follow.
    const int code = RunGame({"--profile", "", "--frames", "1"});
    if (before) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(scratch.Names().empty()) << "the default profile folder was not made";
}

TEST(RunnerTest, AReportOntoAFileOfTheProfileIsRefusedAndTheStoreKept) {
    enginetest::TempFolder scratch;
    const std::string folder = scratch.File("profile");
    // A first run has to make the store, so that there is something a wrongly accepted report
    // could overwrite.
    ASSERT_EQ(RunGame({"--profile", folder, "--frames", "20", "--seed", "7", "--clock", kClock}), 0);
    scratch.Write("profile/settings.json", "{}");
    const std::string store = ReadFile(folder + "/prefs.db");
    ASSERT_FALSE(store.empty());
    std::filesystem::create_directory_symlink(folder, scratch.File("link"));
    // A hard link has no target to follow: its path lies outside the profile and resolves to
    // itself. Only comparing the files themselves shows that it is the profile's settings.json.
    std::filesystem::create_hard_link(folder + "/settings.json", scratch.File("settings-link.json"));
    // Links to files the store makes only once it is open: its log, its index, a journal.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        // Links made this way may point at nothing, and following them must still lead into the
        // profile: a report written through one would create the file the store is about to use.
        std::filesystem::create_symlink(folder + "/prefs.db" + companion,
                                        scratch.File(std::string("store") + companion));
    }
    // Takes two steps to reach the profile, so looking only at the first link's target is not
    // enough.
    std::filesystem::create_symlink(scratch.File("store-wal"), scratch.File("link-to-a-link"));
    const std::string err = scratch.File("err.txt");
    // Covers files that exist, files that do not yet, a file in a subfolder still to be made, the
    // folder itself, a path with "..", and the ways in through links. Names the store does not
    // use, such as link/report.json, are refused too, since the whole folder is closed to reports.
    for (const std::string& report :
         {folder + "/prefs.db", folder + "/prefs.db-journal", folder + "/prefs.db-wal", folder + "/prefs.db-shm",
          folder + "/credentials.json", folder + "/device_id", folder + "/new/report.json", folder,
          scratch.File("profile/../profile/prefs.db"), scratch.File("link/prefs.db"), scratch.File("link/report.json"),
          scratch.File("settings-link.json"), scratch.File("store-wal"), scratch.File("store-shm"),
          scratch.File("store-journal"), scratch.File("link-to-a-link")}) {
        SCOPED_TRACE(report);
        EXPECT_EQ(RunGame({"--profile", folder, "--frames", "1", "--report", report}, "/dev/null", err), 2);
        // The message repeats the path as it was typed, not as it was resolved, so a player
        // recognises the argument.
        EXPECT_THAT(ReadFile(err), ::testing::HasSubstr("--report \"" + report + "\": a file of the profile \"" +
                                                        folder + "\"; the report goes elsewhere"));
    }
    // A recording is written over the file it names as the session goes: never one of the profile's either.
    EXPECT_EQ(RunGame({"--profile", folder, "--frames", "1", "--record", folder + "/prefs.db"}, "/dev/null", err), 2);
    EXPECT_THAT(ReadFile(err), ::testing::HasSubstr("--record \"" + folder + "/prefs.db\": a file of the profile \"" +
                                                    folder + "\"; the recording goes elsewhere"));
    // Compares the store byte for byte with the copy taken before the refused runs, so even an
    // open that changed nothing but the file's header would show.
    EXPECT_EQ(ReadFile(folder + "/prefs.db"), store);
    EXPECT_EQ(ReadFile(folder + "/settings.json"), "{}");
    EXPECT_EQ(RunGame({"--profile", folder, "--frames", "1", "--report", scratch.File("profile-report.json")}), 0)
        << "a file beside the profile whose name begins like it is not in it";
    EXPECT_TRUE(engine::Json::Parse(ReadFile(scratch.File("profile-report.json"))));
}

TEST(RunnerTest, ARandomSeedSettingThatIsNoSeedStopsTheRunWithTheSettingsError) {
    enginetest::TempFolder scratch;
    const std::string err = scratch.File("err.txt");
    // The first of each pair is put into settings.json as raw JSON, the second is how the message
    // shows it: 1e300 comes back as 1e+300, and the text "7" keeps its quotes, since a string is
    // no number even when it reads like one.
    const std::pair<const char*, const char*> cases[] = {
        {"-1", "-1"},
        {"4294967296", "4294967296"},
        {"1e300", "1e+300"},
        {"\"7\"", "\"7\""},
    };
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value);
        const std::string folder = scratch.File(std::string("profile") + value);
        scratch.Write(std::string("profile") + value + "/settings.json",
                      std::string("{\"randomSeed\": ") + value + "}");
        EXPECT_EQ(RunGame({"--profile", folder, "--frames", "1"}, "/dev/null", err), 2);
        EXPECT_THAT(ReadFile(err), ::testing::HasSubstr(std::string("the setting \"randomSeed\" is ") + shown +
                                                        ": expected a whole number from 0 to 4294967295"));
        // The same folder, with the bad setting still in it, now starts: a seed on the command
        // line means the setting is not needed.
        EXPECT_EQ(RunGame({"--profile", folder, "--frames", "1", "--seed", "9"}), 0) << "--seed stands in for it";
    }
    // The highest value allowed. The printed seed shows that it arrives whole and is not cut or
    // turned negative on the way.
    const std::string highest = scratch.Write("highest/settings.json", "{\"randomSeed\": 4294967295}");
    const std::string out = scratch.File("out.txt");
    EXPECT_EQ(RunGame({"--profile", scratch.File("highest"), "--frames", "1"}, out), 0);
    EXPECT_THAT(ReadFile(out), ::testing::HasSubstr(", seed 4294967295,"));
}

TEST(RunnerTest, AClockThatNamesNoLocalDateAndTimeStopsTheRunBeforeTheProfileIsTouched) {
    enginetest::TempFolder scratch;
    const std::string folder = scratch.File("profile");
    const std::string err = scratch.File("err.txt");
    // Neither this run nor the next is given a frame count, as both must end before the first
    // frame.
    EXPECT_EQ(RunGame({"--profile", folder, "--clock", "14/03/2026 10:00"}, "/dev/null", err), 2);
    EXPECT_THAT(ReadFile(err), ::testing::HasSubstr("--clock \"14/03/2026 10:00\": expected a local date and time as "
                                                    "YYYY-MM-DDTHH:MM:SS, such as 2026-03-14T10:00:00"));
    // This one has the right form, but February has no 30th day, so it passes the check of the
    // format and has to be caught by the calendar.
    EXPECT_EQ(RunGame({"--profile", folder, "--clock", "2026-02-30T10:00:00"}, "/dev/null", err), 2);
    EXPECT_THAT(ReadFile(err), ::testing::HasSubstr("no such date and time"));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(RunnerTest, AScriptThatCannotBeReadOrParsedStopsTheRunBeforeTheProfileIsTouched) {
    enginetest::TempFolder scratch;
    const std::string folder = scratch.File("profile");
    const std::string err = scratch.File("err.txt");
    EXPECT_EQ(RunGame({"--profile", folder, "--script", scratch.File("missing.play")}, "/dev/null", err), 2);
    EXPECT_THAT(ReadFile(err), ::testing::HasSubstr("cannot read the script \"" + scratch.File("missing.play") + "\""));
    EXPECT_EQ(RunGame({"--profile", folder, "--script", scratch.path().string()}, "/dev/null", err), 2)
        << "a folder is no script";

    // The second line has a click without its object path, hence the ":2:" in the message. The
    // valid first line must not be run before the whole script has been read.
    const std::string script = scratch.Write("bad.play", "wait 1\nclick\n");
    EXPECT_EQ(RunGame({"--profile", folder, "--script", script}, "/dev/null", err), 2);
    EXPECT_THAT(ReadFile(err), ::testing::HasSubstr(script + ":2: expected click <object path>"));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(RunnerTest, AScriptedRunReportsWhatItDidTheSameWayForTheSameSeed) {
    enginetest::TempFolder scratch;
    const std::string script = scratch.Write("boot.play",
                                             "wait-scene Boot 5\n"
                                             "wait 0.2\n"
                                             "log booted\n");
    std::string reports[2];
    // Each run has its own profile, since a second start on the same one would find the first
    // one's records and report something else.
    for (int run = 0; run < 2; ++run) {
        const std::string report = scratch.File("report" + std::to_string(run) + ".json");
        const std::string out = scratch.File("out.txt");
        ASSERT_EQ(RunGame({"--profile", scratch.File("profile" + std::to_string(run)), "--seed", "11", "--clock",
                           kClock, "--script", script, "--report", report},
                          out),
                  0);
        EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("game: booted\n"));
        EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("game: play-through completed\n"));
        reports[run] = ReadFile(report);
    }
    EXPECT_EQ(reports[1], reports[0]) << "two fresh profiles, one seed: one report";
    const auto json = engine::Json::Parse(reports[0]).value();
    EXPECT_EQ(json["seed"], 11);
    EXPECT_EQ(json["completed"], true);
    // The script ends before the switch to the home screen, so Boot is the only scene entered and
    // no fight takes place.
    EXPECT_EQ(json["scenes"], nlohmann::ordered_json::array({"Boot"}));
    EXPECT_TRUE(json["fights"].empty());
    std::vector<std::string> saved;
    for (const auto& record : json["records"]) saved.push_back(record["key"]);
    EXPECT_THAT(saved, ::testing::Contains("UserEmpty")) << "a new player's records are written on the first start";
    // Compared as text, so the order of the fields and the form of the numbers count as well: gold
    // and gems carry a fraction, tickets do not.
    EXPECT_EQ(json["wallet"].dump(), R"({"gold":1000.0,"gems":50.0,"tickets":5})");
    // One frame passes wait-scene, as Boot is already there. The wait takes 13: the frame that
    // reaches it and 12 more, as 0.2 s is 12 frames of a sixtieth of a second. The last frame
    // writes the log line.
    EXPECT_EQ(json["frames"], 1 + 13 + 1) << "a step a frame, and the wait holds its line for 0.2 s more";
}

TEST(RunnerTest, AFailedStepOrTheTimeLimitFailsTheRunWithItsMessage) {
    enginetest::TempFolder scratch;
    const std::string err = scratch.File("err.txt");
    const std::string report = scratch.File("report.json");
    const std::string missing = scratch.Write("missing.play", "wait 0.5\nclick Nowhere/Button\n");
    EXPECT_EQ(
        RunGame({"--profile", scratch.File("profile"), "--script", missing, "--report", report}, "/dev/null", err), 1);
    EXPECT_THAT(ReadFile(err),
                ::testing::HasSubstr("failed: " + missing + ":2: click Nowhere/Button: no object has this path"));
    // A run that fails still writes its report, and the failure there is the same text as on the
    // error stream.
    const auto json = engine::Json::Parse(ReadFile(report)).value();
    EXPECT_EQ(json["completed"], false);
    EXPECT_EQ(json["failure"], missing + ":2: click Nowhere/Button: no object has this path");

    const std::string slow = scratch.Write("slow.play", "wait 10\n");
    EXPECT_EQ(RunGame({"--profile", scratch.File("profile"), "--script", slow, "--max-seconds", "2"}, "/dev/null", err),
              1);
    EXPECT_THAT(ReadFile(err), ::testing::HasSubstr("the time limit of 2 s was reached at " + slow + ":1"));
}

// A script's first line may name runner options; those of the command line win, and an
// options line the runner cannot take is refused as the command line's would be.
TEST(RunnerTest, AScriptsFirstLineNamesItsRunnerOptionsAndTheCommandLineWins) {
    enginetest::TempFolder scratch;
    const std::string folder = scratch.File("profile");
    const std::string out = scratch.File("out.txt");
    const std::string err = scratch.File("err.txt");
    // Five steps that take one frame each, so the line a run stops at tells how many frames it was
    // given.
    const std::string steps = "log one\nlog two\nlog three\nlog four\nlog five\n";
    const std::string threeFrames = scratch.Write("three.play", "# options: --frames 3 --seed 9\n" + steps);
    const std::string secondLine = scratch.Write("second.play", "log zero\n# options: --frames 3\n" + steps);
    const struct {
        const char* name;
        std::string script;
        std::vector<std::string> args;
        std::string printed;
    } runs[] = {
        {"its options", threeFrames, {}, "stopped after 3 frames at " + threeFrames + ":5"},
        {"its options", threeFrames, {}, ", seed 9,"},
        {"the command line's over them",
         threeFrames,
         {"--frames", "4"},
         "stopped after 4 frames at " + threeFrames + ":6"},
        {"the command line's over them", threeFrames, {"--seed", "12"}, ", seed 12,"},
        {"only on the first line", secondLine, {}, "play-through completed"},
    };
    // The runs share one profile, which does no harm here: what is checked are the seed and the
    // stopping place, and neither depends on the records.
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string(run.name) + " " + run.printed);
        std::vector<std::string> args{"--profile", folder, "--script", run.script};
        args.insert(args.end(), run.args.begin(), run.args.end());
        EXPECT_EQ(RunGame(args, out), 0);
        EXPECT_THAT(ReadFile(out), ::testing::HasSubstr(run.printed));
    }

    const std::string refusedFolder = scratch.File("untouched");
    const std::pair<std::string, std::string> refused[] = {
        {"# options: --seed -1", ":1: --seed: expected a whole number from 0 to 4294967295, not \"-1\""},
        {"# options: --story-index x", ":1: --story-index: expected a whole number from 0 to 2147483647, not \"x\""},
        {"# options: --script other.play", ":1: the options line cannot name --script"},
        {"# options: --help", ":1: the options line cannot name --help"},
        {"# options: --seed \"7", ":1: a quote is not closed in the options line"},
        {"# options: --no-such-option", ":1: The following argument was not expected: --no-such-option"},
    };
    for (const auto& [line, message] : refused) {
        SCOPED_TRACE(line);
        const std::string script = scratch.Write("refused.play", line + "\nlog never\n");
        EXPECT_EQ(RunGame({"--profile", refusedFolder, "--script", script}, out, err), 2);
        EXPECT_THAT(ReadFile(err), ::testing::HasSubstr(script + message));
        EXPECT_FALSE(std::filesystem::exists(refusedFolder));
    }
}

// The game's script for a player who has won the first chapter names --story-index 18 on
// its first line; a story index given on the command line takes its place.
TEST(RunnerTest, TheChapterTwoScriptPreparesItsProfileAtStoryIndexEighteenFromItsOptionsLine) {
    enginetest::TempFolder scratch;
    const std::string script = apptest::AssetScript("story_chapter2.play");
    const std::string out = scratch.File("out.txt");
    const std::string err = scratch.File("err.txt");
    // No --story-index is given here, so the 18 in the output can only come from the script's own
    // first line.
    EXPECT_EQ(RunGame({"--profile", scratch.File("won"), "--clock", kClock, "--script", script}, out, err), 0)
        << ReadFile(err);
    EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("game: profile prepared at story index 18\n"));
    EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("game: the map opens on chapter 2\n"));

    EXPECT_EQ(RunGame({"--profile", scratch.File("new"), "--clock", kClock, "--script", script, "--story-index", "0"},
                      out, err),
              1)
        << "at index 0 the chapter's reward fighter is locked, so it is not among the owned fighters shown first";
    EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("game: profile prepared at story index 0\n"));
    EXPECT_THAT(ReadFile(err), ::testing::HasSubstr("failed: " + script + ":13: click"));

    // An index beyond the campaign is brought down to its end and the run goes on, while a value
    // outside 0 to 2147483647 is refused as an option error.
    EXPECT_EQ(RunGame({"--profile", scratch.File("end"), "--clock", kClock, "--story-index", "500", "--frames", "1"},
                      out, err),
              0);
    EXPECT_THAT(
        ReadFile(out),
        ::testing::HasSubstr("game: profile prepared at story index 180 (the campaign's end; 500 is beyond it)\n"));
}

TEST(RunnerTest, ATimeLimitTheClockCannotReachIsRefusedBeforeTheProfileIsTouched) {
    enginetest::TempFolder scratch;
    const std::string folder = scratch.File("profile");
    const std::string err = scratch.File("err.txt");
    // "nan" needs care, as it is neither below nor above any number: a check that looks only for
    // values outside the range would let it in. 9223372036855 is one second over the limit, and 0
    // shows that the lower end is not included.
    for (const char* seconds : {"nan", "inf", "1e300", "9223372036855", "0", "-1", "soon"}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(RunGame({"--profile", folder, "--max-seconds", seconds, "--frames", "1"}, "/dev/null", err), 2);
        EXPECT_THAT(ReadFile(err), ::testing::HasSubstr(std::string("--max-seconds: expected seconds above 0 and at "
                                                                    "most 9223372036854, not \"") +
                                                        seconds + "\""));
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
    // The limit itself is accepted, and the single frame ends the run long before it.
    EXPECT_EQ(RunGame({"--profile", folder, "--max-seconds", "9223372036854", "--frames", "1"}), 0)
        << "the longest time the clock counts is a limit";
}

TEST(RunnerTest, AFrameCountStopsTheRunWhereverTheScriptIsWithoutFailing) {
    enginetest::TempFolder scratch;
    const std::string out = scratch.File("out.txt");
    const std::string slow = scratch.Write("slow.play", "log start\nwait 10\n");
    EXPECT_EQ(RunGame({"--profile", scratch.File("profile"), "--script", slow, "--frames", "30"}, out), 0);
    EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("stopped after 30 frames at " + slow + ":2"));
}

TEST(RunnerTest, TheDefaultPlayThroughOnAFreshProfileIsTheSameForTheSameSeed) {
    enginetest::TempFolder scratch;
    std::string reports[2];
    for (int run = 0; run < 2; ++run) {
        const std::string report = scratch.File("report" + std::to_string(run) + ".json");
        const std::string out = scratch.File("out" + std::to_string(run) + ".txt");
        // Without --script the runner plays its own play-through, from the tutorial of a new
        // player to the training fight.
        ASSERT_EQ(RunGame({"--profile", scratch.File("profile" + std::to_string(run)), "--seed", "3", "--clock", kClock,
                           "--report", report},
                          out),
                  0)
            << ReadFile(out);
        EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("game: play-through completed\n"));
        reports[run] = ReadFile(report);
    }
    EXPECT_EQ(reports[1], reports[0]) << "two fresh profiles, one seed: one report";

    const auto json = engine::Json::Parse(reports[0]).value();
    std::vector<std::string> modes;
    for (const auto& fight : json["fights"]) modes.push_back(fight["mode"]);
    // Stops the test when the list differs, because the checks below pick the fights by their
    // place: 0 is the tutorial, 1 the story, 2 the versus and 3 the training fight.
    ASSERT_THAT(modes, ::testing::ElementsAre("Tutorial", "StoryMode", "VersusMode", "Training"));
    const auto& versus = json["fights"][2];
    EXPECT_THAT(versus["outcome"].get<std::string>(), ::testing::AnyOf("knock-out", "time-out"));
    EXPECT_FALSE(versus["winner"].is_null());
    EXPECT_EQ(json["fights"][3]["outcome"], "quit");
    EXPECT_TRUE(json["fights"][3]["winner"].is_null());
    EXPECT_EQ(json["scenes"].back(), "HomeScene");
    // Story level 1 from the map, won, paid its first-win reward; no tripling on level 1.
    const ElementStoryData level1 = StoryLevel(0);
    // Exactly one level may be reported, and the test must not go on without it, as the next line
    // takes the first entry.
    ASSERT_EQ(json["story"].size(), 1u) << json["story"].dump();
    const auto& story = json["story"][0];
    // The opponent and the rewards are compared with the game's own data and not with fixed
    // numbers, so changing StoryData does not break these lines.
    EXPECT_EQ(json["fights"][1]["npc"]["id"].get<int>(), static_cast<int>(level1.characterStoryData.name));
    EXPECT_EQ(json["fights"][1]["winner"], "player");
    EXPECT_EQ(story["level"], 1);
    EXPECT_EQ(story["won"], true);
    EXPECT_THAT(story["stars"].get<int>(), ::testing::AllOf(::testing::Ge(1), ::testing::Le(3)));
    EXPECT_EQ(story["gold"], level1.rewardGoldStory);
    EXPECT_EQ(story["gems"], level1.rewardGemsStory);
    EXPECT_EQ(story["tripled"], false);
    // The day's story and versus quests are done, and the story and versus achievements counted.
    EXPECT_EQ(Goal(json["quests"], "QUEST_STORY_1_TIME"), "1 claimable");
    EXPECT_EQ(Goal(json["quests"], "QUEST_VERSUS_1_TIME"), "1 claimable");
    // No survival fight is played, so this quest must not move; it shows that the others were
    // counted for their own mode and not for just any fight.
    EXPECT_EQ(Goal(json["quests"], "QUEST_SURVIVAL_1_TIME"), "0 open");
    // One win is counted, yet the goal stays open, while the daily quests above are already
    // claimable with the same count.
    EXPECT_EQ(Goal(json["achievements"], "ACHIE_COMPLETE_10_STORY"), "1 open");
    EXPECT_EQ(Goal(json["achievements"], "ACHIE_VERSUS_10_TIME"), "1 open");
    const std::string out = ReadFile(scratch.File("out0.txt"));
    EXPECT_THAT(out, ::testing::HasSubstr("game: story level 1: won, " + story["stars"].dump() + " stars, " +
                                          std::to_string(level1.rewardGoldStory) + " gold, "));
    EXPECT_THAT(out, ::testing::HasSubstr("game: quests: QUEST_LOGIN_GAME "));
    EXPECT_THAT(out, ::testing::HasSubstr("game: achievements: ACHIE_LOGIN_7_DAY "));
    EXPECT_THAT(out,
                ::testing::HasSubstr("game: tutorial gold " + std::to_string(json["tutorialGold"].get<int>()) + "\n"));
    // The guided steps were played through to the free fight, whose result the claim paid.
    const auto& tutorial = json["fights"][0];
    EXPECT_GE(tutorial["player"]["skills"]["ultimate"]["fired"], 1) << "the ultimate step";
    EXPECT_GE(tutorial["player"]["skills"]["otherSkill"]["fired"], 1) << "the other skill's step";
    // The free fight may be lost without failing the test. What must hold is that the gold fits
    // the winner: 300 for the player, 100 otherwise.
    EXPECT_EQ(json["tutorialGold"], tutorial["winner"] == "player" ? 300 : 100);

    std::vector<std::string> played;
    for (const auto& fight : json["fights"]) {
        // Builds the same form as the pinned lines. dump() keeps the quotes around a name and
        // writes a missing winner as null, so the fight that was left early begins with "quit
        // null", and a damage of zero reads 0.0.
        played.push_back(fight["outcome"].get<std::string>() + " " + fight["winner"].dump() + " " +
                         fight["frames"].dump() + " " + fight["player"]["damage"].dump() + " " +
                         fight["npc"]["damage"].dump());
    }
    EXPECT_THAT(played, ::testing::ElementsAreArray(kPinnedFights));

    // The same profile again: no tutorial, and the story goes on at level 2.
    const std::string report = scratch.File("second.json");
    // Goes on with the first run's profile, so it has to come after the loop that played it.
    const std::string out1 = scratch.File("second.txt");
    ASSERT_EQ(
        RunGame({"--profile", scratch.File("profile0"), "--seed", "3", "--clock", kClock, "--report", report}, out1), 0)
        << ReadFile(out1);
    const auto second = engine::Json::Parse(ReadFile(report)).value();
    EXPECT_FALSE(second.contains("tutorialGold"));
    // Without the tutorial the three other fights move up by one, so the story fight is now at
    // index 0.
    ASSERT_EQ(second["fights"].size(), 3u);
    EXPECT_EQ(second["fights"][0]["mode"], "StoryMode");
    EXPECT_EQ(second["fights"][0]["npc"]["id"].get<int>(), static_cast<int>(StoryLevel(1).characterStoryData.name));
    ASSERT_EQ(second["story"].size(), 1u);
    // The win of the first run was stored, so the story has moved on by one level; its opponent is
    // the one at index 1 of the data.
    EXPECT_EQ(second["story"][0]["level"], 2);
}

// A story fight held on guard all the way runs out of time: the level is lost, pays
// nothing, and the next run plays it again.
TEST(RunnerTest, ALostStoryLevelIsPlayedAgainOnTheNextRun) {
    enginetest::TempFolder scratch;
    std::string script = ReadFile(apptest::AssetScript("default.play"));
    // The line breaks on both sides make sure that a whole line is matched and not the beginning
    // of a longer one. Only the first such line is changed, which is the one for the story fight;
    // the later fights keep the autopilot as it was.
    const size_t fight = script.find("\nautopilot on\n");
    // If default.play no longer has this line, the test stops here and does not go on to play an
    // unchanged script.
    ASSERT_NE(fight, std::string::npos);
    script.replace(fight, std::string("\nautopilot on\n").size(), "\nautopilot guard\n");
    // The tutorial's steps go in front, because the profile is new and has to get through the
    // tutorial fight first. That is why four fights are reported and the story fight is the
    // second.
    const std::string guarded =
        scratch.Write("guarded-story.play", ReadFile(apptest::AssetScript("tutorial.play")) + script);
    const std::string profile = scratch.File("profile");
    const std::string report = scratch.File("report.json");
    const std::string out = scratch.File("out.txt");
    ASSERT_EQ(
        RunGame({"--profile", profile, "--seed", "3", "--clock", kClock, "--script", guarded, "--report", report}, out),
        0)
        << ReadFile(out);
    const auto lost = engine::Json::Parse(ReadFile(report)).value();
    ASSERT_EQ(lost["fights"].size(), 4u);
    EXPECT_EQ(lost["fights"][1]["mode"], "StoryMode");
    // Guarding only puts off the end: when the time is up the opponent wins, so the run itself
    // completes with exit 0 although the level is lost.
    EXPECT_EQ(lost["fights"][1]["winner"], "npc");
    // The whole list is compared as text, so a reward paid for a lost level would show in
    // whichever field it appeared.
    EXPECT_EQ(lost["story"].dump(),
              R"([{"level":1,"won":false,"stars":0,"gold":0,"gems":0,"tripled":false,"rewardFighter":null}])");
    EXPECT_EQ(Goal(lost["achievements"], "ACHIE_COMPLETE_10_STORY"), "0 open") << "only a win counts";
    EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("game: story level 1: lost\n"));

    // The same profile without the guarding script. The tutorial is already behind the player, so
    // the story fight is at index 0 this time, and its opponent is again that of level 1.
    ASSERT_EQ(RunGame({"--profile", profile, "--seed", "3", "--clock", kClock, "--report", report}, out), 0)
        << ReadFile(out);
    const auto again = engine::Json::Parse(ReadFile(report)).value();
    ASSERT_EQ(again["story"].size(), 1u);
    EXPECT_EQ(again["story"][0]["level"], 1);
    EXPECT_EQ(again["fights"][0]["npc"]["id"].get<int>(), static_cast<int>(StoryLevel(0).characterStoryData.name));
}

// The seed the settings give, as `./game play` plays it: the tutorial gives the player the
// tutorial's Talvo, the versus fight pits Pemmo against roster 2's Talvo, and, in the
// versus fight that opens the second start (the tutorial done), the player's side lands
// each of its three skills at least once.
TEST(RunnerTest, OnTheDefaultSeedThePlayersSideLandsItsShotUltimateAndOtherSkillInTheVersusFight) {
    enginetest::TempFolder scratch;
    const std::string out = scratch.File("out.txt");
    nlohmann::ordered_json runs[2];
    // Both runs use one profile and must stay in this order: the first plays the tutorial and
    // stores that it is done, the second starts without it. No --seed is given, so the seed comes
    // from the settings.
    for (auto& json : runs) {
        const std::string report = scratch.File("report.json");
        ASSERT_EQ(RunGame({"--profile", scratch.File("profile"), "--clock", kClock, "--report", report}, out), 0)
            << ReadFile(out);
        json = engine::Json::Parse(ReadFile(report)).value();
        EXPECT_EQ(json["seed"], 1) << "the settings' seed";
    }
    const auto& first = runs[0]["fights"];
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0]["mode"], "Tutorial");
    EXPECT_EQ(first[0]["player"]["name"], "C_5Talvo");
    const auto& fights = runs[1]["fights"];
    ASSERT_EQ(fights.size(), 3u) << "no tutorial the second time";
    EXPECT_EQ(fights[0]["mode"], "StoryMode");
    // The versus fight is the second one of this run, after the story fight.
    const auto& versus = fights[1];
    ASSERT_EQ(versus["mode"], "VersusMode");
    // Only the beginning of the player's fighter name is fixed, while the opponent's has to match
    // in full.
    EXPECT_THAT(versus["player"]["name"].get<std::string>(), ::testing::StartsWith("C_10Pemmo"));
    EXPECT_EQ(versus["npc"]["name"], "C_2Talvo");
    for (const char* skill : {"shot", "ultimate", "otherSkill"}) {
        SCOPED_TRACE(skill);
        const auto& counts = versus["player"]["skills"][skill];
        EXPECT_GE(counts["landed"].get<int>(), 1) << counts.dump();
        // A skill can land only after it was fired, so a smaller fired count would mean that the
        // counting itself is wrong.
        EXPECT_GE(counts["fired"].get<int>(), counts["landed"].get<int>());
    }
}

TEST(RunnerTest, TheDefaultPlayThroughLeavesTheTrainingFightThroughThePausePopupForEverySeed) {
    enginetest::TempFolder scratch;
    for (const char* clock : {kClock, kNightClock}) {
        SCOPED_TRACE(clock);
        // A process a seed, eight at a time.
        constexpr int kSeeds = 40;
        constexpr int kAtOnce = 8;
        std::vector<pid_t> runs;
        // Starts at -1, which no runner returns, so a seed that was never waited for fails the
        // check of its exit code.
        std::vector<int> exits(kSeeds, -1);
        // The clock is part of the name, so the reports of the two rounds do not overwrite each
        // other in the shared scratch folder.
        const auto report = [&](int seed) {
            return scratch.File("report-" + std::string(clock) + "-" + std::to_string(seed) + ".json");
        };
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Keeps at most eight runners going: before seed 9 starts, seed 1 at index 0 is waited
            // for, and so on up to seed 40, which waits for seed 32 at index 31. The wait is for
            // the oldest one, even if a later one has finished first.
            if (seed > kAtOnce) exits[seed - 1 - kAtOnce] = WaitForGame(runs[seed - 1 - kAtOnce]);
            const std::string profile = scratch.File("profile-" + std::string(clock) + "-" + std::to_string(seed));
            runs.push_back(StartGame(
                {"--profile", profile, "--seed", std::to_string(seed), "--clock", clock, "--report", report(seed)}));
        }
        // Collects the last eight, seeds 33 to 40, which the loop above started but did not wait
        // for. Each process is waited for exactly once.
        for (int seed = kSeeds - kAtOnce + 1; seed <= kSeeds; ++seed) exits[seed - 1] = WaitForGame(runs[seed - 1]);
        // The checks begin only when all processes have ended. An ASSERT leaves the test at once,
        // and runners still going would then be writing into a folder that is being removed.
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            EXPECT_EQ(exits[seed - 1], 0);
            const auto json = engine::Json::Parse(ReadFile(report(seed)));
            ASSERT_TRUE(json);
            EXPECT_EQ(json.value()["completed"], true);
            const auto& fights = json.value()["fights"];
            ASSERT_FALSE(fights.empty());
            const auto& training = fights.back();
            // Compares the dumped text, quotes included, so a null or a missing mode fails the
            // check and does not throw on conversion.
            EXPECT_EQ(training["mode"].dump(), "\"Training\"");
            EXPECT_EQ(training["outcome"].dump(), "\"quit\"");
            // 20 * 60 is 1200 frames at sixty a second. The pinned training fight for seed 3 has
            // 1208, the few frames over being those around the pause.
            EXPECT_GE(training["frames"].get<int>(), 20 * 60) << "20 s of play before the pause";
        }
    }
}

TEST(RunnerTest, AVersusFightGuardedToTheEndRunsOutOfTimeAndIsReportedAsATimeOut) {
    enginetest::TempFolder scratch;
    // The tutorial fight first, as the game's own script plays it.
    const std::string script = scratch.Write("guarded.play", ReadFile(apptest::AssetScript("tutorial.play")) +
                                                                 std::string("wait-shown HomeScreen/ButtonPlay 120\n"
                                                                             "click HomeScreen/ButtonPlay\n"
                                                                             "wait-shown SelectModeUI/Versus\n"
                                                                             "click SelectModeUI/Versus\n") +
                                                                 apptest::kVersusPicksToFight +
                                                                 "autopilot guard\n"
                                                                 "wait-fight-end 400\n"
                                                                 "autopilot off\n"
                                                                 "wait-shown WinLoseVersus/Lose/BtnQuit 30\n");
    const std::string report = scratch.File("report.json");
    const std::string out = scratch.File("out.txt");
    ASSERT_EQ(RunGame({"--profile", scratch.File("profile"), "--seed", "5", "--clock", kClock, "--script", script,
                       "--report", report},
                      out),
              0)
        << ReadFile(out);
    const auto json = engine::Json::Parse(ReadFile(report)).value();
    // The tutorial and the versus fight, in this order; the test stops here if there are not two,
    // as the next line takes the second.
    ASSERT_EQ(json["fights"].size(), 2u);
    const auto& versus = json["fights"][1];
    EXPECT_EQ(versus["mode"], "VersusMode");
    EXPECT_EQ(versus["outcome"], "time-out");
    EXPECT_EQ(versus["winner"], "npc") << "the time-out is the player's loss, and the lose screen says so";
    // 210 s at sixty frames a second, 12600 frames: the fight must not have been cut short.
    EXPECT_GE(versus["frames"].get<int>(), 210 * 60) << "the whole round";
    // Shows that blows did reach the guarding player, so the low damage checked next is not simply
    // that of an opponent who never attacked.
    EXPECT_GT(versus["npc"]["hits"].get<int>(), 0);
    // The time-out's hit, a twentieth of 100000 through the guard, is nobody's damage.
    EXPECT_LT(versus["npc"]["damage"].get<double>(), 5000);
    // The printed number counts fights from 1, so "fight 2" is the one at index 1 of the report.
    EXPECT_THAT(ReadFile(out), ::testing::HasSubstr("fight 2 over: time-out, winner npc"));
}

}  // namespace
