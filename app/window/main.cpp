#include <cstdio>

#include "app/Runner.h"
#include "app/RunnerCommandLine.h"
#include "app/window/WindowFrontEnd.h"

// Plays the game in a window: by hand without --script, else the script drives it as it
// drives a headless run. Exit codes as the runner's; a window that cannot open is kRunError.
int main(int argc, char** argv) {
    RunnerOptions options;
    WindowOptions window;
    bool fast = false;
    const ExtraOptions extra = [&window, &fast](CLI::App& cli) {
        cli.add_option("--screenshot", window.screenshot, "Write the last frame drawn to this PNG file at the end");
        cli.add_flag("--fast", fast, "Draw frames as fast as they come instead of 60 a second (scripted runs)");
        cli.add_flag("--hit-boxes", window.hitBoxes, "Show the colliders' outlines from the start (F1 toggles them)");
        cli.add_option("--scale", window.scale, "Window pixels per canvas unit (the canvas is 1280 x 720)")
            ->check(CLI::Range(1, 4));
    };
    if (const auto refused = ParseRunnerCommandLine(argc, argv, options, extra)) return *refused;
    window.paced = !fast;
    options.handPlay = options.script.empty();
    WindowFrontEnd frontEnd(window);
    std::string error;
    if (!frontEnd.Open(error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return kRunError;
    }
    SessionFrontEnd* frontEnds[] = {&frontEnd};
    const int code = RunSession(options, frontEnds);
    frontEnd.Close();
    return code;
}
