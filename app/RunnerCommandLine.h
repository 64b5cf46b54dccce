#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>

#include "app/Runner.h"

// A front end's own options, added to the runner's on the same command line (and allowed
// on a script's options line).
using ExtraOptions = std::function<void(CLI::App&)>;

// Reads the runner's options from the command line, under those a script names on its
// first line, the profile defaulting to the game's data folder. Returns the exit code when
// the run must not start: after --help, or a refusal printed on standard error.
std::optional<int> ParseRunnerCommandLine(int argc, char** argv, RunnerOptions& options,
                                          const ExtraOptions& extra = {});
