#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/play/Autopilot.h"
#include "engine/json/ParseResult.h"

class PlayReport;

// A play-through script: one command a line, run by the headless runner one step per
// frame. Words are separated by spaces; a word in double quotes may hold spaces; '#'
// outside quotes starts a comment; blank lines are skipped. The commands:
//
//   wait <seconds>                      game time (stands still while the game is paused)
//   wait-real <seconds>                 time of the virtual clock
//   wait-scene <name> [timeout]         until that scene is active
//   wait-shown <object path> [timeout]  until the object is active and not faded out by
//                                       its opacity groups (how hidden panels wait)
//   click <object path>                 taps the Button there, as a player would
//                                       (a path may list alternatives separated by '|':
//                                       wait-shown waits for any, click taps the first shown)
//   click-if-shown <object path>        taps it when it is shown now, else goes on
//   fail-if-shown <object path> <text>  fails the run with the text when the object is
//                                       shown now (a popup telling of a refusal), else goes on
//   repeat-until-shown <object path> [timeout]
//     ...                               runs the lines up to its end-repeat again and again
//   end-repeat                          until the object is shown, checked before each pass
//   expect-text <object path> <text>    the text shown there is exactly <text>
//   autopilot on|guard|off              the autopilot plays the player's fighter, in its
//                                       fighting or its guarding style
//   wait-fight-end [timeout]            until the running (or next) fight has an outcome
//   wait-ads [timeout]                  until no ad asked for is still on screen or awaited
//   ads interstitial|rewarded fill|no-fill, ads rewarded watch|close-early
//                                       steers the local ads service from then on
//   log <text>                          prints the text
//
// Timeouts are seconds of the virtual clock: 30 by default, 300 for wait-fight-end; a
// repeat's timeout counts from its first pass and fails it at the start of a later one.
//
// A script that needs runner options names them in a comment on its first line,
// "# options: --story-index 18"; the runner takes them when it runs the script's file.
class PlayScript {
public:
    enum class Command {
        Wait,
        WaitReal,
        WaitScene,
        WaitShown,
        Click,
        ClickIfShown,
        FailIfShown,
        RepeatUntilShown,
        EndRepeat,
        ExpectText,
        Type,
        Toggle,
        Autopilot,
        WaitFightEnd,
        WaitAds,
        Ads,
        Log
    };
    struct Step {
        int line = 0;
        Command command = Command::Log;
        std::vector<std::string> words;  // the arguments, quotes removed
        double seconds = 0;              // the wait, or the timeout
        bool on = false;                 // autopilot on (or guard) or off
        Autopilot::Style style = Autopilot::Style::Fight;
        // A repeat's step after its end-repeat; an end-repeat's repeat.
        size_t pair = 0;
    };
    // What the steps act on besides the engine.
    struct Context {
        Autopilot* autopilot = nullptr;
        const PlayReport* report = nullptr;
        std::function<void(const std::string&)> print;
    };
    enum class Status { Running, Finished, Failed };

    // The error names the source and the line: "default.play:4: unknown command \"jump\"".
    static engine::ParseResult<PlayScript> Parse(std::string_view text, const std::string& source);
    // The runner options the script's first line names ("# options: " and words as on a
    // script line); none when the first line is no such comment. The error, naming the
    // source and line 1, when a quote is left open.
    static engine::ParseResult<std::vector<std::string>> OptionsLine(std::string_view text, const std::string& source);

    // Runs the current step for this frame; at most one step ends per frame.
    Status Update(Context& context);

    const std::vector<Step>& steps() const { return steps_; }
    const std::string& source() const { return source_; }
    // Why the run failed, naming the line; empty while it has not.
    const std::string& failure() const { return failure_; }
    // The line of the step running now, 0 once the script is over.
    int currentLine() const;

private:
    enum class Outcome { Done, Waiting, Failed };

    Outcome Run(const Step& step, Context& context);
    Outcome Fail(const Step& step, const std::string& message);
    // Whether this much game time (scaled) or clock time has passed since the step began.
    bool Elapsed(bool scaled, double seconds) const;

    std::string source_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool started_ = false;
    int64_t startScaled_ = 0;
    int64_t startReal_ = 0;
    int fightTarget_ = 0;
    // Where the script goes on when the step ends, when not the next step.
    std::optional<size_t> jump_;
    // Per step: when a repeat's first pass began (unscaled clock); unset outside it.
    std::vector<std::optional<int64_t>> repeatStarts_;
    std::string failure_;
};
