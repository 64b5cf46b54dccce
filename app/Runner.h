#pragma once

#include <cstdint>
#include <string>

struct RunnerOptions {
    int64_t frames = 600;
    uint32_t seed = 1;
    std::string profile;
};

// Boots the engine into its first scene and steps frames on the virtual clock.
// Returns the process exit code.
int RunHeadless(const RunnerOptions& options);
