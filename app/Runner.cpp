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
#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/AdsController.h"

namespace {

constexpr const char* kScriptFolder = "play/";

void Print(const std::string& line) {
    std::printf("game: %s\n", line.c_str());
    std::fflush(stdout);
}

void PrintError(const std::string& line) { std::fprintf(stderr, "game: %s\n", line.c_str()); }

bool ReadFile(const std::string& file, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in.is_open() || in.bad()) return false;
    text = content.str();
    return true;
}

bool ParseScript(const std::string& text, const std::string& source, std::vector<PlayScript>& scripts,
                 std::string& error) {
    auto parsed = PlayScript::Parse(text, source);
    if (!parsed) {
        error = parsed.error();
        return false;
    }
    scripts.push_back(std::move(parsed.value()));
    return true;
}

// A script of the game's own, from the assets.
bool LoadAssetScript(const std::string& name, std::vector<PlayScript>& scripts, std::string& error) {
    const auto text = engine::Assets::LoadText(std::string(kScriptFolder) + name);
    if (!text) {
        error = "cannot read the script \"" + name + "\" in the assets";
        return false;
    }
    return ParseScript(*text, name, scripts, error);
}

// The seed the settings give when the command line gives none, 1 when unset; anything but
// a seed (a whole number from 0 to 4294967295) is refused rather than wrapped.
std::optional<uint32_t> SeedSetting(std::string& error) {
    constexpr const char* kSetting = "randomSeed";
    constexpr uint64_t kMostSeed = std::numeric_limits<uint32_t>::max();
    const engine::Settings::Json value = engine::Settings::GetJson(kSetting);
    if (value.is_null()) return 1;
    if (value.is_number_integer() && (value.is_number_unsigned() || value.get<int64_t>() >= 0) &&
        value.get<uint64_t>() <= kMostSeed) {
        return static_cast<uint32_t>(value.get<uint64_t>());
    }
    constexpr size_t kShown = 40;
    std::string shown = value.dump();
    if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
    error = std::string("the setting \"") + kSetting + "\" is " + shown + ": expected a whole number from 0 to " +
            std::to_string(kMostSeed);
    return std::nullopt;
}

std::optional<PlayReport::Wallet> Wallet() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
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
    std::stable_sort(goals.begin(), goals.end(),
                     [](const PlayReport::Goal& a, const PlayReport::Goal& b) { return a.id < b.id; });
    return goals;
}

bool WriteReport(const std::string& file, const PlayReport& report) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << report.ToJson().dump(2) << '\n';
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int RunHeadless(const RunnerOptions& options) { return RunSession(options, {}); }

int RunSession(const RunnerOptions& options, std::span<SessionFrontEnd* const> frontEnds) {
    engine::Engine::Reset();
    std::optional<int64_t> clockStart;
    if (options.clock) {
        const engine::ParseResult<int64_t> start = ParseClockOption(*options.clock);
        if (!start) {
            PrintError(start.error());
            return kRunError;
        }
        clockStart = start.value();
    }
    // The report is written over whatever file it names: never one of the player's.
    if (!options.report.empty() && IsInsideFolder(options.report, options.profile)) {
        PrintError("--report \"" + options.report + "\": a file of the profile \"" + options.profile +
                   "\"; the report goes elsewhere");
        return kRunError;
    }
    // Trial, daily and reminder times follow the frames stepped, not the machine's speed.
    engine::OS::FollowEngineClock(clockStart);
    std::vector<PlayScript> scripts;
    std::string error;
    if (!options.script.empty()) {
        std::string text;
        if (!ReadFile(options.script, text)) {
            PrintError("cannot read the script \"" + options.script + "\"");
            return kRunError;
        }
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
    // tutorial is taken through the tutorial fight first.
    const bool playsTutorial = !options.handPlay && options.script.empty() && !engine::PlayerPrefs::HasKey("Tutorial");
    if (!options.handPlay && options.script.empty() &&
        ((playsTutorial && !LoadAssetScript("tutorial.play", scripts, error)) ||
         !LoadAssetScript("default.play", scripts, error))) {
        PrintError(error);
        engine::Engine::Reset();
        return kRunError;
    }
    const std::optional<uint32_t> chosenSeed = options.seed ? options.seed : SeedSetting(error);
    if (!chosenSeed) {
        PrintError(error);
        engine::Engine::Reset();
        return kRunError;
    }
    const uint32_t seed = *chosenSeed;
    engine::Random::InitState(seed);
    if (options.replyFrames) engine::WebClient::SetFixedDeliveryFrames(*options.replyFrames);

    RegisterGame();
    PlayReport report(Print);
    report.ListenToRecords();
    Autopilot autopilot(seed);
    autopilot.Install();
    PlayScript::Context context{&autopilot, &report, Print};

    std::string sources;
    for (const PlayScript& script : scripts) sources += (sources.empty() ? "" : ", ") + script.source();
    if (options.handPlay) sources = "none (played by hand)";
    Print("profile " + options.profile + ", seed " + std::to_string(seed) + ", clock " + engine::OS::Now().ToString() +
          ", script " + sources);
    engine::SceneManager::LoadScene(engine::SceneManager::FirstRegistered());

    engine::VirtualClock clock;
    const int64_t limit = engine::SecondsToMicros(options.maxSeconds);
    int64_t frames = 0;
    size_t current = 0;
    std::string failure;
    std::optional<float> goldBeforeTutorial;
    const auto where = [&scripts, &current] {
        if (current >= scripts.size()) return std::string("the end of the script");
        return scripts[current].source() + ":" + std::to_string(scripts[current].currentLine());
    };
    const auto closed = [&frontEnds] {
        return std::any_of(frontEnds.begin(), frontEnds.end(),
                           [](const SessionFrontEnd* end) { return end->Closed(); });
    };
    while ((options.handPlay || current < scripts.size()) && (!options.frames || frames < *options.frames) &&
           !closed()) {
        ++frames;
        for (SessionFrontEnd* end : frontEnds) end->BeforeFrame(frames);
        engine::Engine::Tick(clock);
        for (SessionFrontEnd* end : frontEnds) end->AfterFrame(frames);
        if (const auto& refused = ObjectPooling::StartFailure()) {
            PrintError("could not start: " + *refused);
            engine::Engine::Reset();
            return kRunError;
        }
        report.Observe(engine::SceneManager::GetActiveSceneName(), FightProbe::Read());
        report.ObserveStory(StoryProbe::Read());
        report.ObserveVersus(VersusProbe::Read());
        if (options.handPlay) continue;
        const PlayScript::Status status = scripts[current].Update(context);
        if (status == PlayScript::Status::Failed) {
            failure = scripts[current].failure();
            break;
        }
        // The tutorial's gold: the purse when its script ends against the purse it started with.
        if (playsTutorial && current == 0 && !goldBeforeTutorial) {
            if (const auto purse = Wallet()) goldBeforeTutorial = purse->gold;
        }
        if (status == PlayScript::Status::Finished) {
            if (playsTutorial && current == 0 && goldBeforeTutorial) {
                if (const auto purse = Wallet()) report.SetTutorialGold(purse->gold - *goldBeforeTutorial);
            }
            ++current;
        } else if (engine::Time::unscaledMicros() >= limit) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", options.maxSeconds);
            failure = std::string("the time limit of ") + seconds + " s was reached at " + where();
            break;
        }
    }

    report.SetWallet(Wallet());
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
        report.SetGoals(Goals(hub->questData), Goals(hub->achievementData));
    }
    if (const AdsController* ads = ObjectPooling::AdsController.get()) report.SetAds(AdRecord::ToJson(ads->adRecords));
    RecordStore::Commit();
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
    if (!failure.empty()) {
        PrintError("failed: " + failure);
        code = kRunFailed;
    } else if (options.handPlay) {
        Print("session ended after " + std::to_string(frames) + " frames");
    } else if (current < scripts.size()) {
        Print("stopped after " + std::to_string(frames) + " frames at " + where());
    } else {
        Print("play-through completed");
    }
    if (!options.report.empty() && !WriteReport(options.report, report)) {
        PrintError("cannot write the report \"" + options.report + "\"");
        code = kRunError;
    }
    engine::Engine::Reset();
    return code;
}
