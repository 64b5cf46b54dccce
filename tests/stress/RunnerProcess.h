#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stress {

struct RunnerRun {
    bool killed = false;  // SIGKILL reached it while it ran
    int exitCode = -1;    // when it ended by itself; -1 for a signal
    std::chrono::microseconds wall{0};
};

// Starts the runner with the arguments, its standard output and error going to the two
// files, and waits for it; with killAfter, sends it SIGKILL once that much time has passed
// if it is still running. Throws std::runtime_error when it cannot be started.
RunnerRun RunRunner(const std::string& runner, const std::vector<std::string>& arguments,
                    const std::filesystem::path& output, const std::filesystem::path& errors,
                    std::optional<std::chrono::microseconds> killAfter);

}  // namespace stress
