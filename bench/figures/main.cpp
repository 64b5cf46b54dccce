// The figures `./game bench` prints: the steady frame of the default versus fight, its
// heap allocations, the whole round, the first-run boot, a record save with its commit
// on disk and the peak memory of a whole session, each beside its goal. The process is
// pinned to the CPU it starts on; each figure is the median of several runs, with the
// spread of the runs beside it.
//
//   bench_figures [--runs 5]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/figures/CpuPin.h"
#include "bench/figures/SessionMemory.h"
#include "bench/figures/Stats.h"
#include "bench/figures/SyncCount.h"
#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "tools/play_session/PlaySession.h"

namespace {

const std::filesystem::path kWork = GAME_BENCH_WORK_DIR;  // on the build's disk, not a memory file system
constexpr uint32_t kSeed = 1;
constexpr int kSaves = 20;

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point began) {
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
}

struct FightRun {
    double median = 0, p99 = 0, p999 = 0, max = 0;  // microseconds
    double allocationsPerFrame = 0;
    double framesWithout = 0;  // steady frames with no allocation
    double steadyFrames = 0;
    double roundMillis = 0;   // the fight from its first frame to its outcome
    double roundSeconds = 0;  // of game time
};

// Plays from the boot to the end of the versus fight of the script.
FightRun PlayVersus(const std::string& name, const std::string& script) {
    PlaySession session(kWork / name, kSeed, script);
    std::vector<double> micros;
    int64_t allocations = 0, without = 0, roundNanos = 0, roundFrames = 0;
    while (!session.versusDecided()) {
        if (!session.Step()) throw std::runtime_error("the play-through ended before the versus fight did");
        const PlaySession::Frame& frame = session.last();
        if (frame.versus) {
            roundNanos += frame.nanos;
            ++roundFrames;
        }
        if (!frame.steady) continue;
        micros.push_back(static_cast<double>(frame.nanos) / 1000);
        allocations += frame.allocations;
        without += frame.allocations == 0 ? 1 : 0;
    }
    FightRun result;
    result.median = bench::Median(micros);
    result.p99 = bench::Quantile(micros, 0.99);
    result.p999 = bench::Quantile(micros, 0.999);
    result.max = bench::Quantile(micros, 1);
    result.steadyFrames = static_cast<double>(micros.size());
    result.allocationsPerFrame = micros.empty() ? 0 : static_cast<double>(allocations) / result.steadyFrames;
    result.framesWithout = static_cast<double>(without);
    result.roundMillis = static_cast<double>(roundNanos) / 1e6;
    result.roundSeconds = static_cast<double>(roundFrames) / 60;
    return result;
}

struct BootRun {
    double bootMillis = 0;  // until the home screen
    double bootSyncs = 0;
    double saveMillis = 0;  // one record save with its commit
    double saveSyncs = 0;
};

// A first run on a fresh profile until the home screen, then record saves on that
// profile's store.
BootRun BootAndSave(int run) {
    BootRun result;
    const int64_t syncsBefore = bench::Syncs();
    const auto began = Clock::now();
    PlaySession session(kWork / ("boot-" + std::to_string(run)), kSeed, PlaySession::DefaultScript());
    if (!session.Step()) throw std::runtime_error("the session did not start");
    while (session.scene() != "HomeScene") {
        if (!session.Step()) throw std::runtime_error("the play-through never reached the home screen");
    }
    result.bootMillis = MillisSince(began);
    result.bootSyncs = static_cast<double>(bench::Syncs() - syncsBefore);

    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) throw std::runtime_error("no data hub after the boot");
    const int64_t saveSyncsBefore = bench::Syncs();
    const auto saving = Clock::now();
    for (int i = 0; i < kSaves; ++i) {
        hub->UserEmpty.golds += 1;
        hub->SaveUserEmpty();
        if (!RecordStore::Commit()) throw std::runtime_error("the record save was not committed");
    }
    result.saveMillis = MillisSince(saving) / kSaves;
    result.saveSyncs = static_cast<double>(bench::Syncs() - saveSyncsBefore) / kSaves;
    return result;
}

template <class Run>
std::vector<double> Column(const std::vector<Run>& runs, double Run::*figure) {
    std::vector<double> column;
    for (const Run& run : runs) column.push_back(run.*figure);
    return column;
}

// One line of the table: the figure (median of the runs), its goal and the ratio, then
// the spread of the runs. A goal of 0 has no ratio; a negative goal is none.
void Row(const char* name, const std::vector<double>& runs, double goal, const char* unit) {
    const bench::Spread spread = bench::SpreadOf(runs);
    char goalText[32] = "-", ratio[32] = "-";
    if (goal >= 0) std::snprintf(goalText, sizeof goalText, "%g %s", goal, unit);
    if (goal > 0) std::snprintf(ratio, sizeof ratio, "%.2f", spread.median / goal);
    std::printf("%-42s %10.3f %-3s %10s %6s   %.3f .. %.3f\n", name, spread.median, unit, goalText, ratio, spread.low,
                spread.high);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    if (argc == 3 && std::string(argv[1]) == "--runs") runs = std::max(1, std::stoi(argv[2]));
    try {
        std::printf("bench: pinned to CPU %d\n", bench::PinToOneCpu());
        std::filesystem::create_directories(kWork);
        const std::string defaultScript = PlaySession::DefaultScript();
        const std::string guardedScript = PlaySession::GuardedVersusScript();
        std::vector<FightRun> fights, rounds;
        std::vector<BootRun> boots;
        std::vector<double> peaks;
        for (int run = 0; run < runs; ++run) {
            std::fprintf(stderr, "bench: run %d of %d\n", run + 1, runs);
            fights.push_back(PlayVersus("fight-" + std::to_string(run), defaultScript));
            rounds.push_back(PlayVersus("round-" + std::to_string(run), guardedScript));
            boots.push_back(BootAndSave(run));
            peaks.push_back(SessionPeakMegabytes(kWork / ("session-" + std::to_string(run)), kSeed));
        }
        std::filesystem::remove_all(kWork);

        std::printf("\n%-42s %14s %10s %6s   %s\n", "figure", "median", "goal", "ratio", "spread of the runs");
        Row("steady fight frame, median", Column(fights, &FightRun::median), 3, "us");
        Row("steady fight frame, p99", Column(fights, &FightRun::p99), 8, "us");
        Row("steady fight frame, p99.9", Column(fights, &FightRun::p999), 40, "us");
        Row("steady fight frame, max", Column(fights, &FightRun::max), -1, "us");
        Row("heap allocations per steady frame", Column(fights, &FightRun::allocationsPerFrame), 0, "");
        Row("steady frames without an allocation", Column(fights, &FightRun::framesWithout), -1, "");
        Row("steady frames", Column(fights, &FightRun::steadyFrames), -1, "");
        Row("default versus fight, whole", Column(fights, &FightRun::roundMillis), -1, "ms");
        Row("  its game time", Column(fights, &FightRun::roundSeconds), -1, "s");
        Row("whole versus round, player guarding", Column(rounds, &FightRun::roundMillis), 40, "ms");
        Row("  its game time", Column(rounds, &FightRun::roundSeconds), -1, "s");
        Row("first-run boot to the home screen", Column(boots, &BootRun::bootMillis), 10, "ms");
        Row("  its syncs", Column(boots, &BootRun::bootSyncs), -1, "");
        Row("record save with its commit (disk)", Column(boots, &BootRun::saveMillis), 1.5, "ms");
        Row("  its syncs", Column(boots, &BootRun::saveSyncs), 1, "");
        Row("whole session, peak memory", peaks, 32, "MB");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: FAILED %s\n", error.what());
        return 1;
    }
    return 0;
}
