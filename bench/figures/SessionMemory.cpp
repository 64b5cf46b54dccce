/*
 * Forks, executes the runner in the child and reads that child's peak memory from wait4, throwing
 * unless it exits with 0.
 */
#include "bench/figures/SessionMemory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

double SessionPeakMegabytes(const std::filesystem::path& profile, uint32_t seed) {
    std::filesystem::remove_all(profile);
    const std::string folder = profile.string();
    // Built before the fork so that the child need not allocate before exec.
    const std::string seedText = std::to_string(seed);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the runner");
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(GAME_RUNNER_PATH, GAME_RUNNER_PATH, "--profile", folder.c_str(), "--seed", seedText.c_str(), "--clock",
              "2026-03-14T10:00:00", static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the parent's copied exit handlers and
        // buffers, and 127 makes the check below throw.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the runner did not complete the play-through");
    }
    std::filesystem::remove_all(profile);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}
