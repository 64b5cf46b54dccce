// The whole default play-through headless, as `./game play` runs it on a fresh profile:
// boot, the tutorial fight, the versus fight and the training fight. Run by hand:
// build/release/bench/bench_playthrough_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Runner.h"

namespace {

// The runner's log goes to standard output and error; the benchmark's table must not
// drown in it.
class QuietOutput {
public:
    QuietOutput() : out_(dup(STDOUT_FILENO)), err_(dup(STDERR_FILENO)) {
        std::fflush(stdout);
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietOutput() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(out_, STDOUT_FILENO);
        dup2(err_, STDERR_FILENO);
        close(out_);
        close(err_);
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int out_;
    int err_;
};

void BM_DefaultPlayThrough(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "fightgame-bench";
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path profile = root / std::to_string(run++);
        std::filesystem::remove_all(profile);
        RunnerOptions options;
        options.profile = profile.string();
        options.seed = 1;
        options.clock = "2026-03-14T10:00:00";  // every run plays the same session
        state.ResumeTiming();
        int exit = 0;
        {
            QuietOutput quiet;
            exit = RunHeadless(options);
        }
        if (exit != kRunCompleted) state.SkipWithError("the play-through did not complete");
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_DefaultPlayThrough)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
