#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <string>

#include "app/Profile.h"
#include "app/Runner.h"
#include "engine/core/Time.h"

namespace {

// Seconds the virtual clock can reach: a finite number above 0, within what it counts.
CLI::Validator SecondsOnTheClock() {
    return CLI::Validator(
        [](std::string& word) -> std::string {
            double seconds = 0;
            const char* end = word.data() + word.size();
            const auto [stop, error] = std::from_chars(word.data(), end, seconds);
            if (error == std::errc() && stop == end && seconds > 0 && seconds <= engine::kMaxClockSeconds) return {};
            char most[32];
            std::snprintf(most, sizeof most, "%.0f", engine::kMaxClockSeconds);
            return "expected seconds above 0 and at most " + std::string(most) + ", not \"" + word + "\"";
        },
        "SECONDS");
}

}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    CLI::App cli{"Plays the game headless on a virtual clock."};
    cli.add_option("--frames", options.frames, "Stop after this many frames, wherever the script is")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed of the random generator and the autopilot");
    cli.add_option("--clock", options.clock,
                   "Local date and time the device's clock starts at, as 2026-03-14T10:00:00 (default: now)");
    cli.add_option("--profile", options.profile, "Profile folder (default: the game's data folder)");
    cli.add_option("--script", options.script, "Play script to run (default: the built-in play-through)");
    cli.add_option("--report", options.report, "Write a JSON report of the run to this file");
    cli.add_option("--max-seconds", options.maxSeconds, "Virtual-clock seconds after which the run fails")
        ->check(SecondsOnTheClock())
        ->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    if (options.profile.empty()) options.profile = DefaultProfileFolder();
    return RunHeadless(options);
}
