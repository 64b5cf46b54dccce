/*
 * Spawns a child process with its output sent to files, then reaps it and turns the wait status
 * into a RunnerRun. With a time limit it polls for an early end until the deadline, kills, and
 * falls through to the blocking wait that an unlimited run goes to directly.
 */
#include "tests/stress/RunnerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace stress {
namespace {

using Clock = std::chrono::steady_clock;

RunnerRun Ended(int status, Clock::time_point start) {
    RunnerRun run;
    run.wall = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace

RunnerRun RunRunner(const std::string& runner, const std::vector<std::string>& arguments,
                    const std::filesystem::path& output, const std::filesystem::path& errors,
                    std::optional<std::chrono::microseconds> killAfter) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(runner.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // Taken before the spawn, so both the kill delay and the reported wall time include process
    // start-up.
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, runner.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself, so the message is built from that value and not
    // from errno.
    if (spawned != 0) throw std::runtime_error("cannot start " + runner + ": " + std::strerror(spawned));

    int status = 0;
    if (killAfter) {
        const auto deadline = start + *killAfter;
        while (Clock::now() < deadline) {
            const pid_t ended = waitpid(pid, &status, WNOHANG);
            if (ended == pid) return Ended(status, start);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The child has not been reaped yet, so its pid cannot have been reused. If it exited
        // since the last poll, the signal changes nothing and the wait below yields its own exit
        // status, leaving killed false.
        kill(pid, SIGKILL);
    }
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    RunnerRun run = Ended(status, start);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

}  // namespace stress
