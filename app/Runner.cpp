/*
 * Runs one session from an engine reset to an exit code. It settles the options, from the command
 * line or from a recording, opens the profile, loads the scripts and starts the first scene; then
 * it ticks the engine frame by frame, with the front ends around each tick and the report and the
 * script after it. Setup errors return kRunError at once. In the frame loop a failure text ends
 * the session instead, and the code after the loop still saves the records, writes the report and
 * picks the exit code.
 */
#include "app/Runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "app/ClockOption.h"
#include "app/GameSetup.h"
#include "app/Profile.h"
#include "app/StoryIndexStart.h"
#include "app/play/Autopilot.h"
#include "app/play/FightProbe.h"
#include "app/play/PlayReport.h"
#include "app/play/PlayScript.h"
#include "app/play/StoryProbe.h"
#include "app/play/VersusProbe.h"
#include "app/record/ProfileSnapshot.h"
#include "app/record/Recording.h"
#include "app/record/ScratchFolder.h"
#include "app/record/SessionRecorder.h"
#include "app/record/SessionReplayer.h"
#include "app/record/SettingsEnvironment.h"
#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/json/DateTime.h"
#include "engine/net/WebClient.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/AdsController.h"

namespace {

constexpr const char* kScriptFolder = "play/";

void Print(const std::string& line) {
    std::printf("game: %s\n", line.c_str());
    // Standard output to a pipe or a file is buffered in blocks; the flush lets a reader see each
    // line as it is printed.
    std::fflush(stdout);
}

void PrintError(const std::string& line) { std::fprintf(stderr, "game: %s\n", line.c_str()); }

bool ReadFile(const std::string& file, std::string& text) {
    std::error_code ec;
    // A folder or a pipe is refused before it is opened. The caller's text changes only when the
    // whole read succeeds.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in.is_open() || in.bad()) return false;
    text = content.str();
    return true;
}

// The session's scripts, and their texts as a recording keeps them.
struct Scripts {
    std::vector<PlayScript> parsed;
    std::vector<Recording::Script> texts;
};

bool ParseScript(const std::string& text, const std::string& source, Scripts& scripts, std::string& error) {
    auto parsed = PlayScript::Parse(text, source);
    if (!parsed) {
        error = parsed.error();
        return false;
    }
    // Both lists grow together and only after a successful parse, so one index names the same
    // script in each.
    scripts.parsed.push_back(std::move(parsed.value()));
    scripts.texts.push_back({source, text});
    return true;
}

// A script of the game's own, from the assets.
bool LoadAssetScript(const std::string& name, Scripts& scripts, std::string& error) {
    const auto text = engine::Assets::LoadText(std::string(kScriptFolder) + name);
    if (!text) {
        error = "cannot read the script \"" + name + "\" in the assets";
        return false;
    }
    return ParseScript(*text, name, scripts, error);
}

// A replay's recording with what the session needs around it: the recorded settings
// environment and a profile of its own made from the recorded one.
struct Replay {
    Recording recording;
    std::optional<ScopedSettingsEnvironment> environment;
    ScratchFolder profile;
};

bool LoadReplay(const std::string& file, Replay& replay, std::string& error) {
    std::string text;
    if (!ReadFile(file, text)) {
        error = "cannot read the recording \"" + file + "\"";
        return false;
    }
    auto parsed = Recording::Parse(text, file);
    if (!parsed) {
        error = "refused the recording: " + parsed.error();
        return false;
    }
    replay.recording = std::move(parsed.value());
    // The recorded environment is in place before the recorded profile is made here and, later,
    // opened by RunSession.
    replay.environment.emplace(replay.recording.header.environment);
    return replay.profile.Make(error) && MakeProfile(replay.recording.header.profile, replay.profile.path(), error);
}

int64_t MicrosNow() {
    return (engine::OS::UtcNow().UtcTicks() - engine::DateTime::UnixEpochTicks) /
           (engine::DateTime::TicksPerSecond / 1'000'000);
}

// What the recording's first line holds of this session.
Recording::Header RecordedHeader(const RunnerOptions& options, uint32_t seed, bool playsTutorial,
                                 const Scripts& scripts) {
    Recording::Header header;
    header.seed = seed;
    // RunSession asks for the header before the first frame, so this is the instant the session
    // starts from, whether it came from --clock or from the machine.
    header.clockStart = MicrosNow();
    header.timeZoneOffset = engine::OS::Now().offsetMinutes();
    header.storyIndex = options.storyIndex;
    header.replyFrames = options.replyFrames;
    header.frames = options.frames;
    header.maxSeconds = options.maxSeconds;
    header.handPlay = options.handPlay;
    header.playsTutorial = playsTutorial;
    header.scripts = scripts.texts;
    // Taken after any preparing at a story index, so the recording holds the profile the session
    // really boots on.
    header.profile = TakeProfile(options.profile);
    header.environment = SettingsEnvironment();
    return header;
}

// The seed the settings give when the command line gives none, 1 when unset; anything but
// a seed (a whole number from 0 to 4294967295) is refused rather than wrapped.
std::optional<uint32_t> SeedSetting(std::string& error) {
    constexpr const char* kSetting = "randomSeed";
    constexpr uint64_t kMostSeed = std::numeric_limits<uint32_t>::max();
    const engine::Settings::Json value = engine::Settings::GetJson(kSetting);
    if (value.is_null()) return 1;
    // A number written with a fraction, such as 1.0, is not an integer to the JSON library and is
    // refused. 4294967295 passes and 4294967296 does not, so the cast below loses nothing.
    if (value.is_number_integer() && (value.is_number_unsigned() || value.get<int64_t>() >= 0) &&
        value.get<uint64_t>() <= kMostSeed) {
        return static_cast<uint32_t>(value.get<uint64_t>());
    }
    constexpr size_t kShown = 40;
    std::string shown = value.dump();
    // The value may be a whole object or a long text; the message shows its first 40 bytes and
    // dots.
    if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
    error = std::string("the setting \"") + kSetting + "\" is " + shown + ": expected a whole number from 0 to " +
            std::to_string(kMostSeed);
    return std::nullopt;
}

std::optional<PlayReport::Wallet> Wallet() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // Without a living hub there is no purse to read, which callers must tell apart from a purse
    // of zero.
    if (!hub) return std::nullopt;
    return PlayReport::Wallet{hub->UserEmpty.golds, hub->UserEmpty.gems, hub->UserEmpty.yourTicket};
}

const char* StateName(MissionState state) {
    switch (state) {
        case MissionState::CannotClaim:
            return "open";
        case MissionState::CanClaim:
            return "claimable";
        case MissionState::Claimed:
            return "claimed";
    }
    // Reached by a value outside the three cases, which is reported as open.
    return "open";
}

// The goals of a list in the order of their ids.
std::vector<PlayReport::Goal> Goals(const DataQuestAchievement& list) {
    std::vector<PlayReport::Goal> goals;
    for (const QuestAchievementElement& element : list.listQuestAchievementElement) {
        goals.push_back({static_cast<int>(element.questAchievementEnum), element.strContent,
                         element.numberMissionComplete, element.targetMission, StateName(element.missionState),
                         element.numberRewardReceived});
    }
    // Goals with the same id keep the order of the list, so equal data gives an equal report.
    std::stable_sort(goals.begin(), goals.end(),
                     [](const PlayReport::Goal& a, const PlayReport::Goal& b) { return a.id < b.id; });
    return goals;
}

bool WriteReport(const std::string& file, const PlayReport& report) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << report.ToJson().dump(2) << '\n';
    // Closing flushes what is still buffered; a full disk may show only then, so the stream is
    // tested after it.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int RunHeadless(const RunnerOptions& options) { return RunSession(options, {}); }

int RunSession(const RunnerOptions& given, std::span<SessionFrontEnd* const> frontEnds) {
    engine::Engine::Reset();
    // A copy, because a replay overwrites parts of it; `given` still holds the caller's options.
    RunnerOptions options = given;
    // A replay takes the session's shape from its recording and plays on a profile of its own.
    std::optional<Replay> replay;
    // Stays empty when neither a replay nor --clock sets it; the clock then starts at the
    // machine's time.
    std::optional<int64_t> clockStart;
    std::string error;
    if (!given.replay.empty()) {
        replay.emplace();
        if (!LoadReplay(given.replay, *replay, error)) {
            PrintError(error);
            return kRunError;
        }
        const Recording::Header& header = replay->recording.header;
        options.profile = replay->profile.path();
        options.seed = header.seed;
        options.handPlay = header.handPlay;
        options.maxSeconds = header.maxSeconds;
        clockStart = header.clockStart;
        // Set before any local time of the session is read, so the recorded hours come back on a
        // machine in another time zone.
        engine::OS::SetTimeZoneOffset(header.timeZoneOffset);
    } else if (options.clock) {
        const engine::ParseResult<int64_t> start = ParseClockOption(*options.clock);
        if (!start) {
            PrintError(start.error());
            return kRunError;
        }
        clockStart = start.value();
    }
    // The report and the recording are written over whatever file they name: never one of the player's.
    struct Written {
        const char* option;
        const char* what;
        const std::string& file;
    };
    for (const Written& written :
         {Written{"--report", "report", options.report}, Written{"--record", "recording", options.record}}) {
        if (!written.file.empty() && IsInsideFolder(written.file, options.profile)) {
            PrintError(std::string(written.option) + " \"" + written.file + "\": a file of the profile \"" +
                       options.profile + "\"; the " + written.what + " goes elsewhere");
            return kRunError;
        }
    }
    // Trial, daily and reminder times follow the frames stepped, not the machine's speed.
    engine::OS::FollowEngineClock(clockStart);
    Scripts scripts;
    if (!options.script.empty()) {
        std::string text;
        if (!ReadFile(options.script, text)) {
            PrintError("cannot read the script \"" + options.script + "\"");
            return kRunError;
        }
        // A script that cannot be parsed ends the run here, before the profile folder is created
        // or opened.
        if (!ParseScript(text, options.script, scripts, error)) {
            PrintError(error);
            return kRunError;
        }
    }

    if (!OpenProfile(options.profile, error)) {
        PrintError(error);
        engine::Engine::Reset();
        return kRunError;
    }
    if (options.storyIndex) {
        const std::optional<int> prepared = PrepareStoryIndex(*options.storyIndex, error);
        // The preparing hub and everything it woke go; the session boots on the saved profile.
        engine::Engine::Reset();
        if (!prepared) {
            PrintError(error);
            return kRunError;
        }
        // The reset above closed off the profile and the clock it was given, so both are set up
        // again before the session proper.
        engine::OS::FollowEngineClock(clockStart);
        if (!OpenProfile(options.profile, error)) {
            PrintError(error);
            engine::Engine::Reset();
            return kRunError;
        }
        Print("profile prepared at story index " + std::to_string(*prepared) +
              (*prepared != *options.storyIndex
                   ? " (the campaign's end; " + std::to_string(*options.storyIndex) + " is beyond it)"
                   : std::string()));
    }
    // The default play-through starts at the home screen; a profile that has not done the
    // tutorial is taken through the tutorial fight first. A replay runs no script: the
    // recording holds what its scripts did.
    const bool scripted = !options.handPlay && !replay;
    // A replay takes the recorded answer. A script file named in the options runs alone, with no
    // tutorial before it, whatever the profile holds.
    const bool playsTutorial = replay ? replay->recording.header.playsTutorial
                                      : scripted && options.script.empty() && !engine::PlayerPrefs::HasKey("Tutorial");
    // The order of loading is the order of playing. The tutorial must come first: the count of its
    // gold below looks for it at index 0.
    if (scripted && options.script.empty() &&
        ((playsTutorial && !LoadAssetScript("tutorial.play", scripts, error)) ||
         !LoadAssetScript("default.play", scripts, error))) {
        PrintError(error);
        engine::Engine::Reset();
        return kRunError;
    }
    // A seed from the options wins, and the setting is then not even checked. The setting is read
    // this late because the user's settings belong to the profile, which had to be opened first.
    const std::optional<uint32_t> chosenSeed = options.seed ? options.seed : SeedSetting(error);
    if (!chosenSeed) {
        PrintError(error);
        engine::Engine::Reset();
        return kRunError;
    }
    const uint32_t seed = *chosenSeed;
    // Seeded after the last reset and before the game registers and loads its first scene, so
    // random draws made there repeat as well.
    engine::Random::InitState(seed);
    if (options.replyFrames) engine::WebClient::SetFixedDeliveryFrames(*options.replyFrames);

    RegisterGame();
    PlayReport report(Print);
    report.ListenToRecords();
    Autopilot autopilot(seed);
    autopilot.Install();
    PlayScript::Context context{&autopilot, &report, Print};

    // The recorder or the replayer comes first of the front ends, to see a frame before any other.
    std::vector<SessionFrontEnd*> ends;
    std::optional<SessionRecorder> recorder;
    std::optional<SessionReplayer> replayer;
    if (!options.record.empty()) {
        recorder.emplace();
        if (!recorder->Start(options.record, RecordedHeader(options, seed, playsTutorial, scripts), error)) {
            PrintError(error);
            recorder.reset();
            engine::Engine::Reset();
            return kRunError;
        }
        // The list holds plain pointers into the optionals, so neither the recorder nor the
        // replayer may be reset or emplaced again until the loop is over.
        ends.push_back(&*recorder);
    }
    if (replay) ends.push_back(&replayer.emplace(replay->recording));
    ends.insert(ends.end(), frontEnds.begin(), frontEnds.end());

    std::string sources;
    for (const PlayScript& script : scripts.parsed) sources += (sources.empty() ? "" : ", ") + script.source();
    // A script file given together with hand play is parsed but not run, so its name is replaced
    // here.
    if (options.handPlay) sources = "none (played by hand)";
    if (replay) {
        for (const Recording::Script& script : replay->recording.header.scripts) {
            sources += (sources.empty() ? "" : ", ") + script.source;
        }
        Print("replaying " + given.replay + ": seed " + std::to_string(seed) + ", clock " +
              engine::OS::Now().ToString() + ", recorded script " + (sources.empty() ? "none" : sources));
    } else {
        Print("profile " + options.profile + ", seed " + std::to_string(seed) + ", clock " +
              engine::OS::Now().ToString() + ", script " + sources);
    }
    // RegisterGame registers the boot scene ahead of the home and fight scenes, and that order is
    // what makes it the first.
    engine::SceneManager::LoadScene(engine::SceneManager::FirstRegistered());

    engine::VirtualClock clock;
    // Compared with unscaled time, so slowed game time does not stretch the limit. Only scripted
    // sessions test it; hand play and replays do not.
    const int64_t limit = engine::SecondsToMicros(options.maxSeconds);
    // A recording with an end is played to its frame count, one that stopped without an end to the
    // last frame it holds.
    const int64_t replayEnd =
        replay ? (replay->recording.end ? replay->recording.end->frames : replay->recording.lastFrame) : 0;
    int64_t frames = 0;
    size_t current = 0;
    std::string failure;
    std::optional<float> goldBeforeTutorial;
    const auto where = [&scripts, &current] {
        if (current >= scripts.parsed.size()) return std::string("the end of the script");
        return scripts.parsed[current].source() + ":" + std::to_string(scripts.parsed[current].currentLine());
    };
    // Asks only the caller's front ends; the recorder and the replayer have no say in closing the
    // session.
    const auto closed = [&frontEnds] {
        return std::any_of(frontEnds.begin(), frontEnds.end(),
                           [](const SessionFrontEnd* end) { return end->Closed(); });
    };
    // A replay ends by its frame count alone. Otherwise the loop needs a script left to play, or
    // hand play, and room under the frame count: with 100 given, the test after frame 100 is false
    // and the session stops without a failure.
    const auto goesOn = [&] {
        if (replay) return frames < replayEnd;
        return (options.handPlay || current < scripts.parsed.size()) && (!options.frames || frames < *options.frames);
    };
    while (goesOn() && !closed()) {
        // Counted before the tick, so the front ends see 1 for the first frame, and after the loop
        // this is the number of frames stepped.
        ++frames;
        for (SessionFrontEnd* end : ends) end->BeforeFrame(frames);
        engine::Engine::Tick(clock);
        for (SessionFrontEnd* end : ends) end->AfterFrame(frames);
        // The hub wakes inside a tick, so a refused start can show only after one. It counts as a
        // run that could not start, and returns without committing records or writing a report.
        if (const auto& refused = ObjectPooling::StartFailure()) {
            PrintError("could not start: " + *refused);
            engine::Engine::Reset();
            return kRunError;
        }
        // The report takes in the frame before the script steps, so a step that consults the
        // report through its context finds this frame's state there.
        report.Observe(engine::SceneManager::GetActiveSceneName(), FightProbe::Read());
        report.ObserveStory(StoryProbe::Read());
        report.ObserveVersus(VersusProbe::Read());
        PlayScript::Status status = PlayScript::Status::Running;
        std::optional<int> scriptDone;
        if (replayer) {
            // Gives back what the recorder was told in the recorded session: the script that
            // finished in this frame, if one did. `current` then advances as it did there, and the
            // tutorial's gold is counted at the same frame.
            scriptDone = replayer->EndOfFrame(frames, report);
            if (!replayer->failure().empty()) {
                failure = "the replay differs from the recording at " + replayer->failure();
                break;
            }
            if (scriptDone) status = PlayScript::Status::Finished;
            // The recorded session's own failure is taken over at its last frame, so the report
            // carries it too. It does not make the replay a failed run.
            if (frames == replayEnd && replay->recording.end && !replay->recording.end->failure.empty()) {
                failure = replay->recording.end->failure;
            }
        } else if (scripted) {
            // `current` is in range here, because goesOn() has just checked it for a scripted
            // session.
            status = scripts.parsed[current].Update(context);
            if (status == PlayScript::Status::Failed) {
                failure = scripts.parsed[current].failure();
            } else if (status == PlayScript::Status::Finished) {
                // Finishing is tested before the time limit, so a script that ends in the very
                // frame the limit is reached does not fail for it.
                scriptDone = static_cast<int>(current);
            } else if (engine::Time::unscaledMicros() >= limit) {
                char seconds[32];
                // %g prints 1800 as "1800" and 0.5 as "0.5", without the trailing zeros of
                // std::to_string.
                std::snprintf(seconds, sizeof seconds, "%g", options.maxSeconds);
                failure = std::string("the time limit of ") + seconds + " s was reached at " + where();
            }
        }
        // Comes before the break below, so the frame in which a script fails is in the recording
        // as well.
        if (recorder) recorder->EndOfFrame(frames, scriptDone, report);
        if (!failure.empty()) break;
        // The tutorial's gold: the purse when its script ends against the purse it started with.
        if (playsTutorial && current == 0 && !goldBeforeTutorial) {
            // Tried again each frame until the hub exists; from then on the first purse read is
            // kept.
            if (const auto purse = Wallet()) goldBeforeTutorial = purse->gold;
        }
        if (status == PlayScript::Status::Finished) {
            if (playsTutorial && current == 0 && goldBeforeTutorial) {
                if (const auto purse = Wallet()) report.SetTutorialGold(purse->gold - *goldBeforeTutorial);
            }
            // With the tutorial, 0 becomes 1 and the default script is next; at 2, the number of
            // scripts, goesOn() ends the loop.
            ++current;
        }
    }
    bool recorded = true;
    if (recorder) {
        recorded = recorder->Finish(frames, failure, report);
        recorder.reset();
    }
    // Kept apart before the replayer goes, because `failure` may hold either a difference or the
    // failure of the recorded session, and the exit code depends on which.
    const bool replayDiffered = replayer && !replayer->failure().empty();
    replayer.reset();

    // The purse, goals and ads are read while the hub still lives, before the final reset.
    report.SetWallet(Wallet());
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
        report.SetGoals(Goals(hub->questData), Goals(hub->achievementData));
    }
    if (const AdsController* ads = ObjectPooling::AdsController.get()) report.SetAds(AdRecord::ToJson(ads->adRecords));
    RecordStore::Commit();
    // A record that could not be saved fails the run only when nothing failed earlier, so the
    // first cause stays in the report. Three unsaved records give the first one's name and "(and 2
    // more)".
    if (const auto unsaved = RecordStore::Unsaved(); !unsaved.empty() && failure.empty()) {
        failure = "the record \"" + unsaved.front() + "\" could not be saved";
        if (unsaved.size() > 1) failure += " (and " + std::to_string(unsaved.size() - 1) + " more)";
    }
    report.SetRun(seed, frames, failure);
    char summary[160];
    std::snprintf(summary, sizeof summary, "scene \"%s\", %lld frames, %.2f s of game time",
                  engine::SceneManager::GetActiveSceneName().c_str(), static_cast<long long>(frames),
                  engine::Time::time());
    Print(summary);
    int code = kRunCompleted;
    if (replayDiffered) {
        PrintError("failed: " + failure);
        code = kRunFailed;
    } else if (replay) {
        // A replay that repeats the recorded failure has matched its recording, so the code stays
        // kRunCompleted.
        if (!failure.empty()) Print("the recorded session failed: " + failure);
        Print(replay->recording.end ? "replay matched the recording, " + std::to_string(frames) + " frames"
                                    : "replay matched the recording as far as it goes, " + std::to_string(frames) +
                                          " frames (the recorded session stopped without an end)");
    } else if (!failure.empty()) {
        PrintError("failed: " + failure);
        code = kRunFailed;
    } else if (options.handPlay) {
        Print("session ended after " + std::to_string(frames) + " frames");
    } else if (current < scripts.parsed.size()) {
        Print("stopped after " + std::to_string(frames) + " frames at " + where());
    } else {
        Print("play-through completed");
    }
    // A recording or a report that cannot be written replaces the code chosen above, even that of
    // a failed run.
    if (!recorded) {
        PrintError("cannot write the recording \"" + options.record + "\"");
        code = kRunError;
    }
    if (!options.report.empty() && !WriteReport(options.report, report)) {
        PrintError("cannot write the report \"" + options.report + "\"");
        code = kRunError;
    }
    // Last, because the summary, the wallet and the report above read the living scene and hub.
    engine::Engine::Reset();
    return code;
}
