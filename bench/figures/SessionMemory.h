#pragma once

#include <cstdint>
#include <filesystem>

// The peak resident memory, in megabytes, of the runner playing the default play-through
// on a fresh profile in that folder (a child process, its output dropped).
double SessionPeakMegabytes(const std::filesystem::path& profile, uint32_t seed);
