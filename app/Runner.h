#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct RunnerOptions {
    int64_t frames = 600;
    std::optional<uint32_t> seed;  // the setting "randomSeed" when not given
    std::string profile;
};

// Boots the engine on the player's profile into its first scene and steps frames on
// the virtual clock. Returns the process exit code.
int RunHeadless(const RunnerOptions& options);
