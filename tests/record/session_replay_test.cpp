/*
 * Records whole sessions, replays them from the file alone and compares the two reports byte for
 * byte. RecordTheTutorial and Replay do the running, while Read parses the recording so that a
 * test can also look at what was stored. The sessions cover a scripted fight, one that talks to a
 * local game server and shows ads, and one played by taps from a front end. Other tests change or
 * cut a recording and expect the replay to stop or be refused. Each test works in its own
 * temporary folder, and a recording must be complete there before its replay starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/record/Recording.h"
#include "core/hub/LoginToken.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/storage/CredentialStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDriver.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/gameserver/StandInGameServer.h"

namespace {

using Json = nlohmann::ordered_json;

// Recorded sessions start from this fixed time, so their content does not depend on when the tests
// run.
constexpr const char* kClock = "2026-03-14T10:00:00";

// getline drops the newline and gives no extra empty line after a final one, so "a\nb\n" yields
// two lines and Joined restores the same text. A last line without a newline would gain one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Replays the recording headless, its report to the file; the exit code.
int Replay(const enginetest::TempFolder& scratch, const std::string& recording, const std::string& report,
           std::span<SessionFrontEnd* const> ends = {}) {
    // Only the two file names are set. Seed, clock, profile and scripts stay at their defaults
    // here, so a matching report shows that they were taken from the recording.
    RunnerOptions options;
    options.replay = scratch.File(recording);
    options.report = scratch.File(report);
    return RunSession(options, ends);
}

// A failed parse is reported but does not stop the caller, which receives an empty recording.
// Callers therefore assert that the end or the list they need is present before they use it.
Recording Read(const enginetest::TempFolder& scratch, const std::string& name) {
    const auto read = Recording::Parse(scratch.Read(name), name);
    EXPECT_TRUE(read) << read.error();
    return read ? read.value() : Recording{};
}

// The tutorial fight on a fresh profile, recorded; its report "played.json".
void RecordTheTutorial(const enginetest::TempFolder& scratch) {
    RunnerOptions options = apptest::ScriptOptions(scratch, "tutorial.play");
    options.report = scratch.File("played.json");
    options.clock = kClock;
    options.record = scratch.File("tutorial.rec");
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_EQ(RunHeadless(options), kRunCompleted);
}

TEST(SessionReplayTest, ARecordedScriptedSessionReplaysToTheSameReportWithoutTouchingTheProfile) {
    enginetest::TempFolder scratch;
    RecordTheTutorial(scratch);
    // Taken after the recorded run, which itself writes to the profile, so that only the replay
    // could account for a difference.
    const std::string prefsBefore = scratch.Read("profile/prefs.db");

    ASSERT_EQ(Replay(scratch, "tutorial.rec", "replayed.json"), kRunCompleted);
    EXPECT_EQ(scratch.Read("replayed.json"), scratch.Read("played.json"));
    EXPECT_EQ(scratch.Read("profile/prefs.db"), prefsBefore);

    // Every second was checked: a hash each 60 frames and one for the last.
    const Recording recording = Read(scratch, "tutorial.rec");
    const Json played = apptest::ReadReport(scratch, "played.json");
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(recording.end->frames, played["frames"].get<int64_t>());
    // The division rounds up, so a last second that is not full still counts: 900 frames give 15
    // hashes and 901 give 16.
    EXPECT_EQ(static_cast<int64_t>(recording.hashes.size()), (recording.end->frames + 59) / 60);
    EXPECT_FALSE(recording.uiSteps.empty());
    EXPECT_EQ(played["fights"].size(), 1u);
}

TEST(SessionReplayTest, AChangedInputStopsTheReplayAtTheFirstSecondThatDiffersAndSaysWhat) {
    enginetest::TempFolder scratch;
    RecordTheTutorial(scratch);
    const std::string text = scratch.Read("tutorial.rec");
    const Recording recording = Read(scratch, "tutorial.rec");

    // A frame of the fight in which the player walks, and holds that course for a while.
    int64_t changed = 0;
    // Frames count from 1, so 0 can stand for "none found yet". The last input is left out because
    // there is no following one to measure how long it was held. Five frames or more give the
    // changed direction time to move the fighter.
    for (size_t i = 0; i + 1 < recording.inputs.size() && changed == 0; ++i) {
        const Recording::Input& input = recording.inputs[i];
        if (input.axes.x != 0 && recording.inputs[i + 1].frame - input.frame >= 5) changed = input.frame;
    }
    ASSERT_GT(changed, 0);
    std::vector<std::string> lines = Lines(text);
    // The comma after the number keeps frame 12 from matching frame 120, and the event's key
    // passes over other events of the same frame.
    const std::string marker = "{\"f\":" + std::to_string(changed) + ",\"input\":";
    bool edited = false;
    for (std::string& line : lines) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.rfind(marker, 0) != 0) continue;
        auto json = engine::Json::Parse(line).value();
        // Turning the sign always gives a different value here, because the search above accepted
        // only a frame whose x is not zero.
        json["input"]["axes"][0] = -json["input"]["axes"][0].get<float>();
        line = engine::Json::Dump(json);
        edited = true;
    }
    ASSERT_TRUE(edited);
    scratch.Write("changed.rec", Joined(lines));

    ASSERT_EQ(Replay(scratch, "changed.rec", "changed.json"), kRunFailed);
    const Json report = apptest::ReadReport(scratch, "changed.json");
    // State is compared at every 60th frame, so the change shows at the first multiple of 60 not
    // before it: frame 61 is caught at 120, and frame 60 at 60 itself.
    const int64_t firstCheck = (changed + 59) / 60 * 60;
    EXPECT_EQ(report["frames"].get<int64_t>(), firstCheck);
    const std::string failure = report["failure"].get<std::string>();
    EXPECT_NE(failure.find("the replay differs from the recording at frame " + std::to_string(firstCheck)),
              std::string::npos)
        << failure;
    EXPECT_NE(failure.find("fighters"), std::string::npos) << failure;
    // The message lists the parts that differ. The altered walk moves a fighter but leaves the
    // wallet as it was, so naming the wallet would mean that matching parts are listed too.
    EXPECT_EQ(failure.find("wallet"), std::string::npos) << failure;
}

TEST(SessionReplayTest, AMalformedOrTruncatedRecordingIsRefusedBeforeAnythingRuns) {
    enginetest::TempFolder scratch;
    RecordTheTutorial(scratch);
    const std::string text = scratch.Read("tutorial.rec");
    // Losing three characters breaks only the last line; everything before it is still valid. The
    // refusal thus shows that the file is read to its end before the session starts.
    scratch.Write("cut.rec", text.substr(0, text.size() - 3));
    scratch.Write("empty.rec", "");
    for (const char* name : {"cut.rec", "empty.rec", "missing.rec"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Replay(scratch, name, std::string(name) + ".json"), kRunError);
        // The absent report separates a refusal from a replay that began and then failed, which
        // returns kRunFailed and does write one.
        EXPECT_FALSE(std::filesystem::exists(scratch.File(std::string(name) + ".json")));
    }
}

// Taps the versus fight's way in from the home screen, each when it shows, before the
// frame's tick as a window does with a player's clicks.
class Tapper : public SessionFrontEnd {
public:
    void BeforeFrame(int64_t frame) override {
        static const char* const kWay[] = {"HomeScreen/ButtonPlay",
                                           "SelectModeUI/Versus",
                                           "ScrollVesus/Grid/Cell 0 to 8/Fighter12",
                                           "ScrollVesus/ClickPick",
                                           "ScrollVesus/Grid/Cell 0 to 8/Fighter3",
                                           "ScrollVesus/ButtonFight",
                                           "cgPowerBoost/Fight"};
        // lastTap_ starts at 0, so the first tap comes at frame 20 at the earliest and each later
        // one at least 20 frames after the last attempt.
        if (next_ >= std::size(kWay) || frame < lastTap_ + 20) return;
        const engine::GameObject* object = engine::UiDriver::Find(kWay[next_]);
        // A control that is missing, inactive or fully faded out is not an error: the same step is
        // tried again on the next frame.
        if (!object || !object->activeInHierarchy() || engine::CanvasGroup::EffectiveAlphaOf(*object) <= 0) return;
        // The time is noted before the click, so a refused click also waits 20 frames before it is
        // repeated. The step advances only on success, which makes taps() the number of clicks
        // accepted.
        lastTap_ = frame;
        if (engine::UiDriver::Click(kWay[next_])) ++next_;
    }
    void AfterFrame(int64_t) override {}

    size_t taps() const { return next_; }

private:
    size_t next_ = 0;
    int64_t lastTap_ = 0;
};

TEST(SessionReplayTest, TheServersRepliesAndTheAdsOfASessionReplayFromTheRecordingAlone) {
    enginetest::TempFolder scratch;
    enginetest::StandInGameServer server;
    const std::string port = std::to_string(server.port());
    RunnerOptions options = apptest::ScriptOptions(scratch, "versus.play");
    options.seed = 6;  // a win, whose reward is tripled by a rewarded video watched to its end
    {
        // These settings last only to the end of the block. The replay runs after it, so the
        // server's address can reach it only through the environment stored in the recording's
        // header.
        const enginetest::ScopedEnv base("GAME_SETTING_gameServerBaseUrl", server.BaseUrl().c_str());
        const enginetest::ScopedEnv at("GAME_SETTING_gameServerPort", port.c_str());
        // The copy is made before the report and record names are set below, so this one-frame
        // session leaves neither file. It uses the same profile folder, into which the login token
        // is then written ahead of the recorded session.
        RunnerOptions prepare = options;
        prepare.storyIndex = 0;
        prepare.frames = 1;
        ASSERT_EQ(RunHeadless(prepare), kRunCompleted);
        // A player logged in: the game sends their records to the server as they are saved.
        ASSERT_TRUE(engine::CredentialStore::Open(scratch.File("profile")));
        ASSERT_TRUE(engine::CredentialStore::Write(LoginToken::kKey, server.SignUp("ann", "secret-words")));
        engine::Engine::Reset();
        options.report = scratch.File("played.json");
        options.record = scratch.File("versus.rec");
        options.clock = kClock;
        options.replyFrames = 2;
        ASSERT_EQ(RunHeadless(options), kRunCompleted);
    }
    const Recording recording = Read(scratch, "versus.rec");
    EXPECT_TRUE(std::any_of(recording.webReplies.begin(), recording.webReplies.end(),
                            [](const Recording::WebReply& web) { return web.reply.status == 200; }));
    EXPECT_EQ(recording.header.environment.count("GAME_SETTING_gameServerPort"), 1u);
    EXPECT_TRUE(recording.header.profile.loggedIn);
    EXPECT_FALSE(recording.completions.empty());
    const Json played = apptest::ReadReport(scratch, "played.json");
    const auto watched = [](const Json& ad) { return ad["outcome"] == "watched"; };
    EXPECT_TRUE(std::any_of(played["ads"].begin(), played["ads"].end(), watched)) << played["ads"].dump();

    // The recorded environment points at the server still running: it hears nothing.
    const size_t heard = server.LogLines().size();
    ASSERT_EQ(Replay(scratch, "versus.rec", "replayed.json"), kRunCompleted);
    EXPECT_EQ(scratch.Read("replayed.json"), scratch.Read("played.json"));
    EXPECT_EQ(server.LogLines().size(), heard);
}

TEST(SessionReplayTest, APlayersTapsBeforeTheFramesReplayAndAWindowsOwnTapsDuringAReplayAreRefused) {
    enginetest::TempFolder scratch;
    RunnerOptions options;
    options.profile = scratch.File("profile");
    options.report = scratch.File("played.json");
    options.record = scratch.File("hand.rec");
    options.clock = kClock;
    options.seed = 11;
    options.storyIndex = 0;
    options.handPlay = true;
    // Seven taps at least 20 frames apart need 140 frames or more; the rest is left for screens to
    // appear and for the fight.
    options.frames = 900;
    Tapper tapper;
    SessionFrontEnd* const tapping[] = {&tapper};
    ASSERT_EQ(RunSession(options, tapping), kRunCompleted);
    EXPECT_EQ(tapper.taps(), 7u);
    const Recording recording = Read(scratch, "hand.rec");
    EXPECT_TRUE(recording.header.handPlay);
    ASSERT_EQ(recording.uiSteps.size(), 7u);
    // The front end acts before the frame's tick, and the recording must keep that side of the
    // tick for the replay to apply the tap at the same moment.
    EXPECT_FALSE(recording.uiSteps.front().afterTick);
    const Json played = apptest::ReadReport(scratch, "played.json");
    ASSERT_EQ(played["fights"].size(), 1u);

    ASSERT_EQ(Replay(scratch, "hand.rec", "replayed.json"), kRunCompleted);
    EXPECT_EQ(scratch.Read("replayed.json"), scratch.Read("played.json"));

    // A new Tapper starts again from the first button and tries its click whenever that button
    // shows. The replay's own taps still work, while this one's are turned down, so its count
    // stays at 0 and the report is unchanged.
    Tapper window;
    SessionFrontEnd* const ends[] = {&window};
    ASSERT_EQ(Replay(scratch, "hand.rec", "windowed.json", ends), kRunCompleted);
    EXPECT_EQ(window.taps(), 0u);
    EXPECT_EQ(scratch.Read("windowed.json"), scratch.Read("played.json"));
}

}  // namespace
