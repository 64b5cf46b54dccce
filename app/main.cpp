#include "app/Runner.h"
#include "app/RunnerCommandLine.h"

// Exit codes as RunHeadless's; an option the run cannot start with is kRunError, with a
// message on standard error.
int main(int argc, char** argv) {
    RunnerOptions options;
    if (const auto refused = ParseRunnerCommandLine(argc, argv, options)) return *refused;
    return RunHeadless(options);
}
