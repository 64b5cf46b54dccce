#include "app/RunnerCommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/Profile.h"
#include "app/play/PlayScript.h"
#include "engine/core/Time.h"

namespace {

// The option checks run on the word as given, so a refusal names the option and the range
// it takes in plain words (CLI11's own range checks print a double's limits in full).

// Whether the whole word reads as a number of this type.
template <class Number>
bool Reads(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end;
}

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }

// A whole number from 0 to `most`.
CLI::Validator WholeNumberUpTo(uint64_t most) {
    return CLI::Validator(
        [most](std::string& word) -> std::string {
            uint64_t value = 0;
            if (Reads(word, value) && value <= most) return {};
            return "expected a whole number from 0 to " + std::to_string(most) + ", not " + Quoted(word);
        },
        "0.." + std::to_string(most));
}

// Seconds the virtual clock can reach: a finite number above 0, within what it counts.
CLI::Validator SecondsOnTheClock() {
    char most[32];
    std::snprintf(most, sizeof most, "%.0f", engine::kMaxClockSeconds);
    return CLI::Validator(
        [most = std::string(most)](std::string& word) -> std::string {
            double seconds = 0;
            if (Reads(word, seconds) && seconds > 0 && seconds <= engine::kMaxClockSeconds) return {};
            return "expected seconds above 0 and at most " + most + ", not " + Quoted(word);
        },
        "SECONDS");
}

// A path option given as "" names nothing; without this check it would mean the default.
CLI::Validator NonEmpty(const char* what) {
    return CLI::Validator(
        [what = std::string(what)](std::string& word) -> std::string {
            return word.empty() ? "expected " + what + ", not an empty name" : std::string();
        },
        "");
}

constexpr uint64_t kMostReplyFrames = 3600;  // a minute of frames

constexpr const char* kAbout = "Plays the game headless on a virtual clock.";
constexpr const char* kScriptOptions =
    "A script given with --script may name runner options in a comment on its first line, such as\n"
    "\"# options: --story-index 18\"; options given on the command line win over them.\n";

void AddOptions(CLI::App& cli, RunnerOptions& options, const ExtraOptions& extra) {
    cli.footer(kScriptOptions);
    if (extra) extra(cli);
    cli.add_option("--frames", options.frames, "Stop after this many frames, wherever the script is")
        ->check(WholeNumberUpTo(std::numeric_limits<int64_t>::max()));
    cli.add_option("--seed", options.seed, "Seed of the random generator and the autopilot")
        ->check(WholeNumberUpTo(std::numeric_limits<uint32_t>::max()));
    cli.add_option("--clock", options.clock,
                   "Local date and time the device's clock starts at, as 2026-03-14T10:00:00 (default: now)");
    cli.add_option("--profile", options.profile, "Profile folder (default: the game's data folder)")
        ->check(NonEmpty("a folder"));
    cli.add_option("--script", options.script,
                   "Play script to run (default: the built-in play-through); its first line may name options")
        ->check(NonEmpty("a file"));
    cli.add_option("--report", options.report, "Write a JSON report of the run to this file")
        ->check(NonEmpty("a file"));
    cli.add_option("--max-seconds", options.maxSeconds, "Virtual-clock seconds after which the run fails")
        ->check(SecondsOnTheClock())
        ->capture_default_str();
    cli.add_option("--story-index", options.storyIndex,
                   "Before the session, prepare the profile as a player who has won every story level before this "
                   "index (the tutorial done)")
        ->check(WholeNumberUpTo(std::numeric_limits<int>::max()));
    CLI::Option* replyFrames =
        cli.add_option("--reply-frames", options.replyFrames,
                       "Deliver every reply of a server exactly this many frames after its request, waiting for it, "
                       "so that a session against a local server repeats (default: as replies come)")
            ->check(WholeNumberUpTo(kMostReplyFrames));
    CLI::Option* record =
        cli.add_option("--record", options.record,
                       "Write a recording of the session to this file as it goes: its start, every frame's input and "
                       "everything else from outside it saw, and a hash of its state each second")
            ->check(NonEmpty("a file"));
    // A replay takes the session's shape from its recording.
    cli.add_option("--replay", options.replay,
                   "Play a recording back headless, checking its state each second; the first frame that differs "
                   "fails the run")
        ->check(NonEmpty("a file"))
        ->excludes(record)
        ->excludes(replyFrames)
        ->excludes(cli.get_option("--frames"))
        ->excludes(cli.get_option("--seed"))
        ->excludes(cli.get_option("--clock"))
        ->excludes(cli.get_option("--script"))
        ->excludes(cli.get_option("--story-index"));
}

int Refuse(const std::string& where, const std::string& message) {
    std::fprintf(stderr, "game: %s%s (--help lists the options)\n", where.c_str(), message.c_str());
    return kRunError;
}

// The options named on the script's first line, under those of the command line: the
// script's are parsed first, the command line's over them. An exit code when the script's
// options are refused (printed); none when the run goes on.
std::optional<int> TakeScriptOptions(int argc, char** argv, RunnerOptions& options, const ExtraOptions& extra) {
    std::ifstream in(options.script, std::ios::binary);
    std::string first;
    // A script that cannot be read is refused by the run itself, naming it.
    if (!in || !std::getline(in, first)) return std::nullopt;
    const auto words = PlayScript::OptionsLine(first, options.script);
    if (!words) return Refuse("", words.error());
    if (words.value().empty()) return std::nullopt;
    const std::string where = options.script + ":1: ";
    for (const std::string& word : words.value()) {
        if (word == "--script" || word == "--help" || word == "-h") {
            return Refuse(where, "the options line cannot name " + word);
        }
    }
    RunnerOptions merged;
    CLI::App fromScript{kAbout};
    AddOptions(fromScript, merged, extra);
    try {
        fromScript.parse(std::vector<std::string>(words.value().rbegin(), words.value().rend()));
    } catch (const CLI::ParseError& error) {
        return Refuse(where, error.what());
    }
    CLI::App commandLine{kAbout};
    AddOptions(commandLine, merged, extra);
    commandLine.parse(argc, argv);  // it was taken once already
    options = std::move(merged);
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseRunnerCommandLine(int argc, char** argv, RunnerOptions& options, const ExtraOptions& extra) {
    CLI::App cli{kAbout};
    AddOptions(cli, options, extra);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return cli.exit(error);  // --help
        return Refuse("", error.what());
    }
    if (!options.script.empty()) {
        if (const auto refused = TakeScriptOptions(argc, argv, options, extra)) return *refused;
    }
    if (options.profile.empty()) options.profile = DefaultProfileFolder();
    return std::nullopt;
}
