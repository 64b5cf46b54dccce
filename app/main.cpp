#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/Profile.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    RunnerOptions options;
    CLI::App cli{"Plays the game headless on a virtual clock."};
    cli.add_option("--frames", options.frames, "Frames to step")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_option("--profile", options.profile, "Profile folder (default: the game's data folder)");
    CLI11_PARSE(cli, argc, argv);

    if (options.profile.empty()) options.profile = DefaultProfileFolder();
    return RunHeadless(options);
}
