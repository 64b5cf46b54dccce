// Plays many versus fights in one process, the autopilot on the player's side, and checks
// that memory stays flat: after a warm-up the live heap (counted by operator new) grows by
// less than 1 KB a fight, and the effect pool holds as many copies after every fight.
//
//   soak_test [--fights 1000] [--seed 1]
//
// The fights are one play script, the versus block of the default play-through repeated,
// played as the runner plays it (one script step a frame, on the virtual clock) on a store
// in memory; the report the script's fight waits read keeps a few hundred bytes a fight of
// its own, well inside the limit. Exits 1 when memory grows or the pool leaks, or when a fight fails to play.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ClockOption.h"
#include "app/GameSetup.h"
#include "app/play/Autopilot.h"
#include "app/play/FightProbe.h"
#include "app/play/PlayReport.h"
#include "app/play/PlayScript.h"
#include "core/ObjectPooling.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/os/OS.h"
#include "fight/EffectPool.h"
#include "tests/app/VersusScript.h"
#include "tools/counting_heap/CountingHeap.h"

namespace {

constexpr const char* kSample = "soak-sample";
constexpr int64_t kGrowthLimitPerFight = 1024;

// From the home screen to the versus screen, then one versus fight per block, each ending
// back home with the sample marker (on the versus screen after a win; after a loss the
// next block goes there from the home screen).
std::string SoakScript(int fights) {
    std::string script =
        "wait-scene HomeScene 120\n"
        "wait-shown HomeScreen/ButtonPlay\n";
    const std::string fight = std::string(
                                  "wait-shown ScrollVesus/ClickPick|HomeScreen/ButtonPlay\n"
                                  "click-if-shown HomeScreen/ButtonPlay\n"
                                  "wait-shown ScrollVesus/ClickPick|SelectModeUI/Versus\n"
                                  "click-if-shown SelectModeUI/Versus\n") +
                              apptest::kVersusPicksToFight +
                              "autopilot on\n"
                              "wait-fight-end 400\n"
                              "autopilot off\n" +
                              apptest::kVersusResultToHome + "log " + std::string(kSample) + "\n";
    for (int i = 0; i < fights; ++i) script += fight;
    return script;
}

struct Sample {
    int64_t liveBytes = 0;
    int sharedCopies = 0;
    int fightCopies = 0;
    size_t soundsPlayed = 0;  // entries of the headless audio history, a known holder of memory
};

Sample Take() {
    Sample sample{heapcount::LiveBytes(), -1, -1, engine::AudioSource::History().size()};
    if (ObjectPooling* hub = ObjectPooling::THIS.get(); hub && hub->effectPool) {
        sample.sharedCopies = hub->effectPool->parrentPooling(EffectType::ForAll)->childCount();
        sample.fightCopies = hub->effectPool->parrentPooling(EffectType::ForCharacter)->childCount();
    }
    return sample;
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "soak: FAILED %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int fights = 1000;
    uint32_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--fights")
            fights = std::stoi(argv[i + 1]);
        else if (name == "--seed")
            seed = static_cast<uint32_t>(std::stoul(argv[i + 1]));
        else
            return Fail("unknown option " + name);
    }
    if (fights < 10) return Fail("--fights must be at least 10");
    const auto began = std::chrono::steady_clock::now();

    engine::Engine::Reset();
    engine::OS::FollowEngineClock(ParseClockOption("2026-03-14T10:00:00").value());
    std::vector<PlayScript> scripts;
    for (const auto& [text, source] :
         {std::pair{engine::Assets::LoadText("play/tutorial.play").value_or(""), std::string("tutorial.play")},
          std::pair{SoakScript(fights), std::string("soak.play")}}) {
        auto parsed = PlayScript::Parse(text, source);
        if (!parsed) return Fail(parsed.error());
        scripts.push_back(std::move(parsed.value()));
    }
    engine::Random::InitState(seed);
    RegisterGame();
    std::vector<Sample> samples;
    PlayReport report;
    Autopilot autopilot(seed);
    autopilot.Install();
    PlayScript::Context context{&autopilot, &report, [&samples](const std::string& line) {
                                    if (line == kSample) samples.push_back(Take());
                                }};
    engine::SceneManager::LoadScene(engine::SceneManager::FirstRegistered());

    engine::VirtualClock clock;
    int64_t frames = 0;
    for (size_t current = 0; current < scripts.size();) {
        engine::Engine::Tick(clock);
        ++frames;
        report.Observe(engine::SceneManager::GetActiveSceneName(), FightProbe::Read());
        const PlayScript::Status status = scripts[current].Update(context);
        if (status == PlayScript::Status::Failed) return Fail(scripts[current].failure());
        if (status == PlayScript::Status::Finished) ++current;
    }
    engine::Engine::Reset();

    const size_t warmUp = std::min<size_t>(100, samples.size() / 10);
    const Sample& first = samples[warmUp];
    const Sample& last = samples.back();
    const auto counted = static_cast<int64_t>(samples.size() - 1 - warmUp);
    const int64_t perFight = (last.liveBytes - first.liveBytes) / counted;
    int poolChanges = 0;
    for (size_t i = warmUp; i < samples.size(); ++i) {
        if (samples[i].sharedCopies != first.sharedCopies || samples[i].fightCopies != first.fightCopies) ++poolChanges;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "soak: %zu fights, %lld frames, %.1f s; live heap %lld bytes after %zu fights, %lld after %zu (%lld bytes a "
        "fight); effect pool %d shared and %d fight copies after the warm-up, %d fights after it with other counts; "
        "the audio history holds %zu sounds after %zu fights and %zu after %zu\n",
        samples.size(), static_cast<long long>(frames), seconds, static_cast<long long>(first.liveBytes), warmUp + 1,
        static_cast<long long>(last.liveBytes), samples.size(), static_cast<long long>(perFight), first.sharedCopies,
        first.fightCopies, poolChanges, first.soundsPlayed, warmUp + 1, last.soundsPlayed, samples.size());
    if (static_cast<int>(samples.size()) != fights) return Fail("not every fight reached its end");
    if (perFight >= kGrowthLimitPerFight) return Fail("the live heap grows by 1 KB or more a fight");
    if (poolChanges > 0) return Fail("the effect pool's copies change from fight to fight");
    return 0;
}
