/*
 * Plays scripts against the engine in this process and measures each tick. The constructor resets
 * the engine, opens an emptied profile, queues the scripts and loads the first scene; each Step
 * then ticks the engine, lets the report observe the fight, classifies the frame and advances the
 * current script. The engine's state is global, so a second session alive at the same time would
 * reset the first one's.
 */
#include "tools/play_session/PlaySession.h"

#include <chrono>
#include <stdexcept>
#include <string_view>

#include "app/ClockOption.h"
#include "app/GameSetup.h"
#include "app/Profile.h"
#include "app/play/Autopilot.h"
#include "app/play/FightProbe.h"
#include "app/play/PlayReport.h"
#include "app/play/PlayScript.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/os/OS.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "tools/counting_heap/CountingHeap.h"

namespace {

constexpr const char* kClock = "2026-03-14T10:00:00";
constexpr int kWarmUpFrames = 60;

// The profile as the runner opens it.
void OpenProfileOrThrow(const std::string& folder) {
    std::string error;
    if (!OpenProfile(folder, error)) throw std::runtime_error(error);
}

std::string AssetText(const std::string& name) {
    auto text = engine::Assets::LoadText("play/" + name);
    if (!text) throw std::runtime_error("cannot read the script \"" + name + "\" in the assets");
    return *text;
}

PlayScript Parse(const std::string& text, const std::string& source) {
    auto parsed = PlayScript::Parse(text, source);
    if (!parsed) throw std::runtime_error(parsed.error());
    return std::move(parsed.value());
}

// With no manager the controls count as locked, so such a frame is never steady.
bool ControlsLocked() {
    GameManager* manager = GameManager::THIS.get();
    return !manager || (manager->objLockController && manager->objLockController->activeSelf());
}

}  // namespace

struct PlaySession::State {
    explicit State(uint32_t seed) : autopilot(seed) {}
    std::vector<PlayScript> scripts;
    size_t current = 0;
    PlayReport report;
    Autopilot autopilot;
    // The context points at this object's own autopilot and report, so a State must not be copied
    // or moved.
    PlayScript::Context context{&autopilot, &report, [](const std::string&) {}};
    engine::VirtualClock clock;
    int fightFrames = 0;
};

std::string PlaySession::DefaultScript() { return AssetText("default.play"); }

std::string PlaySession::GuardedVersusScript() {
    // The versus fight is the first the autopilot plays after the mode panel's Versus.
    constexpr std::string_view kVersus = "\nclick SelectModeUI/Versus\n";
    constexpr std::string_view kFight = "\nautopilot on\n";
    std::string script = DefaultScript();
    const size_t versus = script.find(kVersus);
    // The search starts at the Versus click, so an earlier "autopilot on" is left alone. Both
    // patterns include their newlines and so match whole lines; the click's closing newline may
    // also be the one that opens the autopilot line.
    const size_t fight = versus == std::string::npos ? std::string::npos : script.find(kFight, versus);
    if (fight == std::string::npos) throw std::runtime_error("default.play turns the autopilot on for no versus fight");
    return script.replace(fight, kFight.size(), "\nautopilot guard\n");
}

PlaySession::PlaySession(const std::filesystem::path& profile, uint32_t seed, const std::string& script) {
    // Everything under the given folder is deleted, so it must be one that holds nothing worth
    // keeping.
    std::filesystem::remove_all(profile);
    engine::Engine::Reset();
    engine::OS::FollowEngineClock(ParseClockOption(kClock).value());
    OpenProfileOrThrow(profile.string());
    state_ = std::make_unique<State>(seed);
    // This is asked only after the profile is open; the tutorial is queued first, so it finishes
    // before the given script begins.
    if (!engine::PlayerPrefs::HasKey("Tutorial")) {
        state_->scripts.push_back(Parse(AssetText("tutorial.play"), "tutorial.play"));
    }
    state_->scripts.push_back(Parse(script, "bench.play"));
    engine::Random::InitState(seed);
    RegisterGame();
    state_->report.ListenToRecords();
    state_->autopilot.Install();
    engine::SceneManager::LoadScene(engine::SceneManager::FirstRegistered());
}

PlaySession::~PlaySession() {
    // The report and autopilot are destroyed before the engine they were attached to is reset.
    state_.reset();
    engine::Engine::Reset();
}

const std::string& PlaySession::scene() const { return engine::SceneManager::GetActiveSceneName(); }

// An outcome stays empty until its fight is decided. One decided versus fight is enough, and later
// fights don't turn the answer back to false.
bool PlaySession::versusDecided() const {
    for (const PlayReport::Fight& fight : state_->report.fights()) {
        if (fight.mode == FightMode::VersusMode && !fight.outcome.empty()) return true;
    }
    return false;
}

bool PlaySession::Step() {
    State& state = *state_;
    if (state.current >= state.scripts.size()) return false;
    const int64_t allocationsBefore = heapcount::Allocations();
    // The clock is read inside the two allocation readings, so counting is not timed. The
    // observing and script work below falls outside both figures.
    const auto began = std::chrono::steady_clock::now();
    engine::Engine::Tick(state.clock);
    const auto ended = std::chrono::steady_clock::now();
    last_ = Frame{};
    last_.allocations = heapcount::Allocations() - allocationsBefore;
    last_.nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(ended - began).count();

    // Read before Observe, which may record the outcome: the deciding frame then still counts as
    // versus, while later ones do not.
    const bool decidedBefore = versusDecided();
    state.report.Observe(scene(), FightProbe::Read());
    const auto& fights = state.report.fights();
    if (!decidedBefore && state.report.fightRunning() && fights.back().mode == FightMode::VersusMode) {
        last_.versus = true;  // the frame that decides the fight is the round's last
        // The count rises before the comparison, so frames 1 to 60 are warm-up and frame 61 is the
        // first that can be steady. Locked frames count towards the warm-up too.
        last_.steady = ++state.fightFrames > kWarmUpFrames && fights.back().outcome.empty() && !ControlsLocked();
    } else {
        state.fightFrames = 0;
    }
    const PlayScript::Status status = state.scripts[state.current].Update(state.context);
    if (status == PlayScript::Status::Failed) throw std::runtime_error(state.scripts[state.current].failure());
    // The finishing frame still returns true. With two scripts, current goes from 0 to 1 to 2, and
    // the next call returns false without a tick, leaving last_ as it was.
    if (status == PlayScript::Status::Finished) ++state.current;
    return true;
}
