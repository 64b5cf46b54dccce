// Kills the headless runner at random moments and checks what the player would find at
// the next start: a store that passes its integrity check, records that parse, no commit
// that the runner reported lost, and a next run that completes.
//
//   kill_test --runner build/release/app/game_runner --kills 50 [--workers 4] [--seed 1]
//
// Each trial copies a profile (fresh, played once, played three times), starts the runner
// on it with one of a few seeds and a fixed clock, and sends it SIGKILL after a seeded
// random delay within the length of the same run uninterrupted; a run that ends first is
// checked as a completed run and counts as no kill. Exits 1 on any failure, naming the
// trial and keeping its folder.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/stress/CommitLog.h"
#include "tests/stress/RunnerProcess.h"
#include "tests/stress/StoreCheck.h"

namespace {

namespace fs = std::filesystem;
using stress::Commit;
using stress::RecordDigests;

constexpr const char* kClock = "2026-03-14T10:00:00";
const std::vector<uint32_t> kSeeds = {1, 2, 3};

struct Options {
    std::string runner;
    int kills = 50;
    int workers = 4;
    uint64_t seed = 1;
    fs::path work;
};

// A profile to start trials from and one uninterrupted run of it per seed.
struct Start {
    std::string name;
    fs::path folder;
    RecordDigests records;
    std::vector<std::vector<Commit>> commits;  // per seed
    std::vector<std::chrono::microseconds> wall;
};

struct Figures {
    std::atomic<int> kills{0};
    std::atomic<int> openJournal{0};
    std::atomic<int> heldUnreported{0};
    std::atomic<int> endedFirst{0};
    std::atomic<int> failures{0};
};

std::vector<std::string> RunnerArguments(const fs::path& profile, uint32_t seed) {
    return {"--profile", profile.string(), "--seed", std::to_string(seed), "--clock", kClock};
}

// A run left to end by itself: its problems are a failed exit and a store that breaks the
// checks (the digests compared only when asked).
struct Ended {
    std::vector<std::string> problems;
    std::vector<Commit> commits;
    RecordDigests records;
    std::chrono::microseconds wall{0};
};

Ended RunToEnd(const Options& options, const fs::path& profile, uint32_t seed, const RecordDigests& before,
               const fs::path& scratch, bool checkDigests) {
    const fs::path errors = profile.string() + ".err";
    const fs::path output = profile.string() + ".out";
    const auto run = stress::RunRunner(options.runner, RunnerArguments(profile, seed), output, errors, std::nullopt);
    Ended ended;
    ended.wall = run.wall;
    if (run.exitCode != 0) {
        ended.problems.push_back("the run exited " + std::to_string(run.exitCode) + " (see " + errors.string() + ")");
    }
    ended.commits = stress::ReadCommits(output);
    auto store = stress::ReadStore(profile, scratch);
    ended.problems.insert(ended.problems.end(), store.problems.begin(), store.problems.end());
    ended.records = std::move(store.records);
    if (checkDigests) {
        const auto lost = stress::CheckAfterRun(before, ended.commits, ended.records);
        ended.problems.insert(ended.problems.end(), lost.begin(), lost.end());
    }
    return ended;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "kill test: %s\n", what.c_str());
    std::exit(1);
}

void Report(const std::string& trial, const std::vector<std::string>& problems) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "kill test: FAILED %s: %s\n", trial.c_str(), problem.c_str());
}

// The starting profiles, played to the end from fresh by runs of their own seeds, and the
// uninterrupted run of each seed on each.
std::vector<Start> PrepareStarts(const Options& options, bool& checkDigests) {
    std::vector<Start> starts;
    const std::vector<std::pair<std::string, int>> kinds = {{"fresh", 0}, {"played", 1}, {"seasoned", 3}};
    for (const auto& [name, runs] : kinds) {
        Start start{name, options.work / ("start-" + name), {}, {}, {}};
        fs::create_directories(start.folder);
        for (int run = 0; run < runs; ++run) {
            const auto ended = RunToEnd(options, start.folder, 11 + run, {}, options.work / "scratch", false);
            if (!ended.problems.empty()) Fail("preparing the " + name + " profile: " + ended.problems.front());
        }
        start.records = stress::ReadStore(start.folder, options.work / "scratch").records;
        starts.push_back(std::move(start));
    }
    // Digests are compared once the runner reports commits at all; a runner that reports
    // none gets the other checks only, and says so.
    std::vector<std::pair<std::string, Ended>> uninterrupted;
    for (Start& start : starts) {
        for (const uint32_t seed : kSeeds) {
            const std::string name =
                "the uninterrupted run of the " + start.name + " profile, seed " + std::to_string(seed);
            const fs::path copy = options.work / ("uninterrupted-" + start.name + "-" + std::to_string(seed));
            fs::copy(start.folder, copy, fs::copy_options::recursive);
            Ended ended = RunToEnd(options, copy, seed, start.records, options.work / "scratch", false);
            if (!ended.problems.empty()) Fail(name + ": " + ended.problems.front());
            start.commits.push_back(ended.commits);
            start.wall.push_back(ended.wall);
            uninterrupted.emplace_back(name, std::move(ended));
        }
    }
    bool anyReported = false;
    for (const auto& [name, ended] : uninterrupted) anyReported = anyReported || !ended.commits.empty();
    for (size_t i = 0; anyReported && i < uninterrupted.size(); ++i) {
        const Start& start = starts[i / kSeeds.size()];
        const auto& [name, ended] = uninterrupted[i];
        const auto lost = stress::CheckAfterRun(start.records, ended.commits, ended.records);
        if (!lost.empty()) Fail(name + ": " + lost.front());
    }
    checkDigests = anyReported;
    if (!checkDigests) {
        std::printf(
            "kill test: SKIPPED the check that no committed save is lost: the runner prints no \"game: committed "
            "<key> <digest>\" line\n");
    }
    return starts;
}

void Trial(const Options& options, const std::vector<Start>& starts, bool checkDigests, int index, Figures& figures) {
    std::mt19937_64 random(options.seed * 1000003u + static_cast<uint64_t>(index));
    const Start& start = starts[random() % starts.size()];
    const size_t seedIndex = random() % kSeeds.size();
    const uint32_t seed = kSeeds[seedIndex];
    const auto longest = start.wall[seedIndex].count() * 3 / 2;
    const std::chrono::microseconds delay(std::uniform_int_distribution<int64_t>(0, longest)(random));
    const std::string trial = "trial " + std::to_string(index) + " (" + start.name + " profile, seed " +
                              std::to_string(seed) + ", kill after " + std::to_string(delay.count()) + " us)";

    const fs::path profile = options.work / ("trial-" + std::to_string(index));
    const fs::path scratch = options.work / ("scratch-" + std::to_string(index));
    fs::copy(start.folder, profile, fs::copy_options::recursive);
    const fs::path output = profile.string() + ".out";
    const auto run =
        stress::RunRunner(options.runner, RunnerArguments(profile, seed), output, profile.string() + ".err", delay);

    std::vector<std::string> problems;
    if (!run.killed) {
        ++figures.endedFirst;
        if (run.exitCode != 0)
            problems.push_back("the run ended before its kill, exiting " + std::to_string(run.exitCode));
    } else {
        ++figures.kills;
    }
    const auto reported = stress::ReadCommits(output);
    const auto killed = stress::ReadStore(profile, scratch);
    if (killed.openJournal) ++figures.openJournal;
    problems.insert(problems.end(), killed.problems.begin(), killed.problems.end());
    if (checkDigests) {
        bool heldUnreported = false;
        const auto lost = run.killed ? stress::CheckAfterKill(start.records, reported, start.commits[seedIndex],
                                                              killed.records, heldUnreported)
                                     : stress::CheckAfterRun(start.records, reported, killed.records);
        if (heldUnreported) ++figures.heldUnreported;
        problems.insert(problems.end(), lost.begin(), lost.end());
    }
    // The next start, from what the kill left.
    const auto next = RunToEnd(options, profile, seed, killed.records, scratch, checkDigests);
    for (const std::string& problem : next.problems) problems.push_back("the next run: " + problem);

    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (problems.empty()) {
        for (const char* suffix : {"", ".out", ".err"}) fs::remove_all(profile.string() + suffix, ec);
        return;
    }
    ++figures.failures;
    problems.push_back("its profile is kept in " + profile.string());
    Report(trial, problems);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    options.work = fs::temp_directory_path() / ("kill-test-" + std::to_string(getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--runner")
            options.runner = value;
        else if (name == "--kills")
            options.kills = std::stoi(value);
        else if (name == "--workers")
            options.workers = std::stoi(value);
        else if (name == "--seed")
            options.seed = std::stoull(value);
        else if (name == "--work")
            options.work = value;
        else
            Fail("unknown option " + name);
    }
    if (argc % 2 == 0) Fail("every option takes a value");
#ifdef GAME_RUNNER_PATH
    if (options.runner.empty()) options.runner = GAME_RUNNER_PATH;
#endif
    if (options.runner.empty()) Fail("no runner: give --runner");
    if (options.kills < 1 || options.workers < 1) Fail("--kills and --workers must be at least 1");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    fs::remove_all(options.work);
    fs::create_directories(options.work);
    const auto began = std::chrono::steady_clock::now();
    try {
        bool checkDigests = false;
        const std::vector<Start> starts = PrepareStarts(options, checkDigests);
        Figures figures;
        std::atomic<int> nextTrial{0};
        // Runs that end before their kill are retried, up to three trials a kill in all.
        const int maxTrials = options.kills * 3;
        std::vector<std::thread> workers;
        for (int w = 0; w < options.workers; ++w) {
            workers.emplace_back([&] {
                for (int index = nextTrial++; index < maxTrials && figures.kills < options.kills; index = nextTrial++) {
                    Trial(options, starts, checkDigests, index, figures);
                }
            });
        }
        for (auto& worker : workers) worker.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf(
            "kill test: %d kills (%d inside an open journal, %d holding a commit not yet reported), %d runs ended "
            "before their kill, %d failures, digests %s, %.1f s\n",
            figures.kills.load(), figures.openJournal.load(), figures.heldUnreported.load(), figures.endedFirst.load(),
            figures.failures.load(), checkDigests ? "checked" : "not reported by the runner", seconds);
        if (figures.failures > 0) return 1;
        if (figures.kills < options.kills) Fail("too few runs were still going at their kill moment");
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    fs::remove_all(options.work);
    return 0;
}
