/*
 * Reads a play script, one command a line, and plays it against the running game over many frames.
 * Parse checks each line against the kCommands table and settles times, options and loop targets,
 * so a badly written script fails before any step runs. Update then hands the current step to Run,
 * which answers waiting, done or failed, and moves on to the next step or to the one named in
 * jump_. A call finishes at most one step. A step's clocks start when it begins, but a repeat's
 * timeout is kept in repeatStarts_, because it spans many steps. The first failure is final.
 */
#include "app/play/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/play/Autopilot.h"
#include "app/play/PlayReport.h"
#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/LocalAdsService.h"
#include "engine/sdk/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDriver.h"
#include "services/AdsController.h"

namespace {

using Command = PlayScript::Command;

// One row of the command table. Parse takes the allowed number of words, the usage text for its
// error and the default timeout from it. A timeout above 0 also marks the command as one whose
// extra word is a time.
struct Syntax {
    const char* name;
    Command command;
    size_t required;  // words after the command
    size_t optional;  // a trailing timeout, or any further words for log
    const char* usage;
    double timeout;
};

constexpr double kTimeout = 30;
// In seconds, like kTimeout. It covers the wait for a fight to start as well as the fight itself.
constexpr double kFightTimeout = 300;

// A new command needs a row here and a case in Run. Arguments are single words, so a path or text
// with spaces has to be quoted in the script. SIZE_MAX lets log take as many words as it likes.
const Syntax kCommands[] = {
    {"wait", Command::Wait, 1, 0, "wait <seconds>", 0},
    {"wait-real", Command::WaitReal, 1, 0, "wait-real <seconds>", 0},
    {"wait-scene", Command::WaitScene, 1, 1, "wait-scene <name> [timeout]", kTimeout},
    {"wait-shown", Command::WaitShown, 1, 1, "wait-shown <object path> [timeout]", kTimeout},
    {"click", Command::Click, 1, 0, "click <object path>", 0},
    {"click-if-shown", Command::ClickIfShown, 1, 0, "click-if-shown <object path>", 0},
    {"fail-if-shown", Command::FailIfShown, 2, 0, "fail-if-shown <object path> <text>", 0},
    {"repeat-until-shown", Command::RepeatUntilShown, 1, 1, "repeat-until-shown <object path> [timeout]", kTimeout},
    {"end-repeat", Command::EndRepeat, 0, 0, "end-repeat", 0},
    {"expect-text", Command::ExpectText, 2, 0, "expect-text <object path> <text>", 0},
    {"type", Command::Type, 2, 0, "type <object path> <text>", 0},
    {"toggle", Command::Toggle, 2, 0, "toggle <object path> on|off", 0},
    {"autopilot", Command::Autopilot, 1, 0, "autopilot on|guard|off", 0},
    {"wait-fight-end", Command::WaitFightEnd, 0, 1, "wait-fight-end [timeout]", kFightTimeout},
    {"wait-ads", Command::WaitAds, 0, 1, "wait-ads [timeout]", kTimeout},
    {"ads", Command::Ads, 2, 0, "ads interstitial|rewarded fill|no-fill, or ads rewarded watch|close-early", 0},
    {"log", Command::Log, 1, SIZE_MAX, "log <text>", 0},
};

// The name must match exactly, capitals included; null means there is no such command.
const Syntax* Find(std::string_view name) {
    for (const Syntax& syntax : kCommands) {
        if (name == syntax.name) return &syntax;
    }
    return nullptr;
}

// Splits a line into words; a comment ends it. Empty when a quote is left open.
std::optional<std::vector<std::string>> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from whether word is empty, so that a pair of quotes with nothing between them
    // still makes an empty word.
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        // Inside quotes, spaces and # are plain text. There is no escape, so a word can't contain
        // a quote character itself.
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '#') {
            // A comment needs no space before it: foo#bar gives the word foo.
            break;
        } else if (c == '"') {
            // Quotes may start in the middle of a word: a"b c"d is the single word ab cd.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // The carriage return counts as a space, so a script with Windows line ends reads the
            // same.
            if (inWord) words.push_back(std::move(word));
            // A string that was moved from holds an unspecified value, so it is cleared before the
            // next word is gathered.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    // The last word has no space after it to end it.
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::optional<double> Seconds(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be the number, so 5s is refused. from_chars accepts inf and nan, which
    // the finite check turns away; 0 is allowed.
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// The paths a step names: one, or several separated by '|'.
std::vector<std::string> Alternatives(const std::string& paths) {
    // The list has at least one entry, which Click relies on when it takes the front. A|B gives A
    // and B; a path without a bar comes back whole.
    std::vector<std::string> list;
    size_t start = 0;
    while (true) {
        const size_t bar = paths.find('|', start);
        list.push_back(paths.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return list;
        start = bar + 1;
    }
}

// The first of the paths whose object is active and not faded out by its opacity groups;
// empty when none is. Read here rather than through UiDriver::IsShown, which logs every
// frame an object is still missing. anyFound tells whether any of them exists.
std::string FirstShown(const std::string& paths, bool& anyFound) {
    // The order in the script is the order of preference: with A|B and both shown, A is taken.
    for (const std::string& path : Alternatives(paths)) {
        const engine::GameObject* object = engine::UiDriver::Find(path);
        if (!object) continue;
        // Only ever set to true here, so the caller has to start it at false. It lets a timeout
        // tell "still hidden" from "still missing".
        anyFound = true;
        if (object->activeInHierarchy() && engine::CanvasGroup::EffectiveAlphaOf(*object) > 0) return path;
    }
    return {};
}

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// Quotes and repeated spaces of the script line are gone by now; the words are joined with one
// space each.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

// Stops at the first bad line and names it as source:line: message. Steps refer to each other by
// their index in steps_, so once added they must keep their places.
engine::ParseResult<PlayScript> PlayScript::Parse(std::string_view text, const std::string& source) {
    PlayScript script;
    script.source_ = source;
    int number = 0;
    std::vector<size_t> openRepeats;  // the steps of the repeats not yet ended
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline leaves nothing behind, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        // Captures number by reference, so the message carries the line being read.
        const auto error = [&](const std::string& message) {
            return engine::ParseResult<PlayScript>::Failure(source + ":" + std::to_string(number) + ": " + message);
        };

        auto words = Words(line);
        if (!words) return error("a quote is not closed");
        // Blank lines and comment lines make no step but are counted, so step.line matches the
        // script as an editor shows it.
        if (words->empty()) continue;
        const Syntax* syntax = Find(words->front());
        if (!syntax) return error("unknown command " + Quote(words->front()));
        Step step;
        step.line = number;
        step.command = syntax->command;
        step.words.assign(words->begin() + 1, words->end());
        const size_t count = step.words.size();
        // The counts are unsigned, so the first test must come first: with fewer words than
        // required the subtraction would wrap round to a huge number.
        if (count < syntax->required || count - syntax->required > syntax->optional) {
            return error(std::string("expected ") + syntax->usage);
        }

        // The table's default, replaced below when the script gives a time of its own.
        step.seconds = syntax->timeout;
        const bool isWait = step.command == Command::Wait || step.command == Command::WaitReal;
        // wait-scene takes one word, so in "wait-scene Menu 10" the second word, 10, is the
        // timeout.
        const bool hasTimeout = syntax->timeout > 0 && count > syntax->required;
        if (isWait || hasTimeout) {
            const std::string& word = step.words.back();
            const auto seconds = Seconds(word);
            if (!seconds) return error(Quote(word) + " is not a number of seconds (0 or more)");
            step.seconds = *seconds;
            // A timeout is taken out, which leaves only the command's own arguments in words. For
            // the plain waits the time is the argument and stays.
            if (hasTimeout) step.words.pop_back();
        }
        if (step.command == Command::Autopilot) {
            const std::string& word = step.words[0];
            if (word != "on" && word != "guard" && word != "off") {
                return error("autopilot takes on, guard or off, not " + Quote(word));
            }
            // Both on and guard switch the autopilot on and differ in style only. off carries the
            // Fight style, which Run sets as well.
            step.on = word != "off";
            step.style = word == "guard" ? Autopilot::Style::Guard : Autopilot::Style::Fight;
        }
        if (step.command == Command::Toggle) {
            const std::string& word = step.words[1];
            if (word != "on" && word != "off") return error("toggle takes on or off, not " + Quote(word));
            step.on = word == "on";
        }
        if (step.command == Command::Ads) {
            const std::string& format = step.words[0];
            const std::string& choice = step.words[1];
            // Filling applies to both ad formats, while watching or closing early is accepted for
            // rewarded ads only.
            const bool fill = choice == "fill" || choice == "no-fill";
            const bool watch = choice == "watch" || choice == "close-early";
            if (format != "interstitial" && format != "rewarded") {
                return error("ads takes interstitial or rewarded, not " + Quote(format));
            }
            if (!fill && !(watch && format == "rewarded")) {
                return error(std::string("expected ") + syntax->usage + ", not " + Quote(choice));
            }
        }
        // The step is not added yet, so the current size is the index it will get.
        if (step.command == Command::RepeatUntilShown) openRepeats.push_back(script.steps_.size());
        if (step.command == Command::EndRepeat) {
            if (openRepeats.empty()) return error("end-repeat without a repeat-until-shown before it");
            // With a repeat at step 2 and its end at step 4, the end points back to 2 and the
            // repeat points past the end, to 5. The latest open repeat is matched first, so
            // repeats can be nested.
            step.pair = openRepeats.back();
            script.steps_[openRepeats.back()].pair = script.steps_.size() + 1;
            openRepeats.pop_back();
        }
        script.steps_.push_back(std::move(step));
    }
    // With several repeats left open, the innermost one is named.
    if (!openRepeats.empty()) {
        return engine::ParseResult<PlayScript>::Failure(source + ":" +
                                                        std::to_string(script.steps_[openRepeats.back()].line) +
                                                        ": repeat-until-shown without an end-repeat after it");
    }
    // One slot for every step, though only repeats use theirs, so that Run can look it up by next_
    // directly.
    script.repeatStarts_.resize(script.steps_.size());
    return engine::ParseResult<PlayScript>::Success(std::move(script));
}

engine::ParseResult<std::vector<std::string>> PlayScript::OptionsLine(std::string_view text,
                                                                      const std::string& source) {
    using Result = engine::ParseResult<std::vector<std::string>>;
    constexpr std::string_view kPrefix = "# options:";
    // Without a newline the search gives npos and the whole text is the first line.
    const std::string_view first = text.substr(0, text.find('\n'));
    // Having no options is fine and gives an empty list. The line starts with #, so Parse skips it
    // as a comment.
    if (!first.starts_with(kPrefix)) return Result::Success({});
    // The rest of the line follows the script's own rules: quotes group words, and another # ends
    // the options.
    auto words = Words(first.substr(kPrefix.size()));
    if (!words) return Result::Failure(source + ":1: a quote is not closed in the options line");
    return Result::Success(std::move(*words));
}

// Gives 0 once the script has finished. After a failure next_ has not moved, so this is still the
// line that failed.
int PlayScript::currentLine() const { return next_ < steps_.size() ? steps_[next_].line : 0; }

// Compares whole microseconds since the step began, on the game's scaled clock or the real one;
// Update must have stored both starts first.
bool PlayScript::Elapsed(bool scaled, double seconds) const {
    const int64_t micros =
        scaled ? engine::Time::scaledMicros() - startScaled_ : engine::Time::unscaledMicros() - startReal_;
    return micros >= engine::SecondsToMicros(seconds);
}

// Meant to be called again and again until it stops answering Running. After the end or a failure,
// further calls change nothing and repeat the same answer.
PlayScript::Status PlayScript::Update(Context& context) {
    if (!failure_.empty()) return Status::Failed;
    if (next_ >= steps_.size()) return Status::Finished;
    const Step& step = steps_[next_];
    // Runs once for each start of a step. While the step is waiting, started_ stays true and its
    // clocks go on; a step run again by a repeat starts afresh.
    if (!started_) {
        started_ = true;
        startScaled_ = engine::Time::scaledMicros();
        startReal_ = engine::Time::unscaledMicros();
        // The fight to wait for: the one running now, else the next to start.
        if (context.report) {
            // With 2 fights started and the second still open the target is 2; with none open it
            // is 3. A closed fight has an outcome, so comparing the number decided with this
            // target is enough.
            fightTarget_ = context.report->fightsStarted() + (context.report->fightRunning() ? 0 : 1);
        }
    }
    switch (Run(step, context)) {
        case Outcome::Waiting:
            return Status::Running;
        case Outcome::Failed:
            return Status::Failed;
        case Outcome::Done:
            break;
    }
    started_ = false;
    // A repeat that ends the script jumps to steps_.size(), one past the last step, which the line
    // below reports as finished.
    next_ = jump_ ? *jump_ : next_ + 1;
    jump_.reset();
    return next_ >= steps_.size() ? Status::Finished : Status::Running;
}

// The text stored here is what makes Update answer Failed from now on, so a failing step must go
// through this method.
PlayScript::Outcome PlayScript::Fail(const Step& step, const std::string& message) {
    failure_ = source_ + ":" + std::to_string(step.line) + ": " + message;
    return Outcome::Failed;
}

// Called again in each update while a step waits, so a waiting case must do nothing but look.
// Conditions are tested before the timeout: one that comes true just as the time runs out still
// counts as met.
PlayScript::Outcome PlayScript::Run(const Step& step, Context& context) {
    const auto print = [&context](const std::string& line) {
        if (context.print) context.print(line);
    };
    const auto timedOut = [&](const std::string& what) {
        return Fail(step, what + " after " + SecondsText(step.seconds) + " s");
    };
    switch (step.command) {
        case Command::Wait:
            // Measured in game time, so it stretches and shrinks with the time scale. The timeouts
            // below use the real clock, so a game whose time stands still can't hold them up.
            return Elapsed(true, step.seconds) ? Outcome::Done : Outcome::Waiting;
        case Command::WaitReal:
            return Elapsed(false, step.seconds) ? Outcome::Done : Outcome::Waiting;
        case Command::WaitScene:
            if (engine::SceneManager::GetActiveSceneName() == step.words[0]) return Outcome::Done;
            if (Elapsed(false, step.seconds)) {
                return timedOut("wait-scene " + step.words[0] + ": the scene is still " +
                                Quote(engine::SceneManager::GetActiveSceneName()));
            }
            return Outcome::Waiting;
        case Command::WaitShown: {
            bool anyFound = false;
            if (!FirstShown(step.words[0], anyFound).empty()) return Outcome::Done;
            if (Elapsed(false, step.seconds)) {
                // anyFound tells apart a path that matches nothing, perhaps misspelt, and an
                // object that exists but did not appear.
                return timedOut("wait-shown " + step.words[0] + ": " + (anyFound ? "still hidden" : "still missing"));
            }
            return Outcome::Waiting;
        }
        case Command::Click: {
            bool anyFound = false;
            std::string path = FirstShown(step.words[0], anyFound);
            // With none of the paths shown, the first one is used, so the checks below can say
            // whether it is missing or inactive.
            if (path.empty()) path = Alternatives(step.words[0]).front();
            const engine::GameObject* object = engine::UiDriver::Find(path);
            if (!object) return Fail(step, "click " + path + ": no object has this path");
            if (!object->activeInHierarchy()) return Fail(step, "click " + path + ": the object is inactive");
            if (!engine::UiDriver::Click(path)) {
                return Fail(step, "click " + path + ": refused, not a usable button (the error above says why)");
            }
            print("click " + path);
            return Outcome::Done;
        }
        case Command::ClickIfShown: {
            bool anyFound = false;
            const std::string path = FirstShown(step.words[0], anyFound);
            // Nothing to click is no failure. The step looks once and doesn't wait, so an object
            // that appears a frame later is missed.
            if (path.empty()) return Outcome::Done;
            if (!engine::UiDriver::Click(path)) {
                return Fail(step,
                            "click-if-shown " + path + ": refused, not a usable button (the error above says why)");
            }
            print("click " + path);
            return Outcome::Done;
        }
        case Command::FailIfShown: {
            bool anyFound = false;
            const std::string path = FirstShown(step.words[0], anyFound);
            // Looks only in the frame the step runs; to guard a longer stretch, put it inside a
            // repeat.
            if (path.empty()) return Outcome::Done;
            return Fail(step, path + " is shown: " + step.words[1]);
        }
        case Command::RepeatUntilShown: {
            // The step's own clock starts anew on each pass of the loop, so the time of the first
            // pass is kept here instead.
            std::optional<int64_t>& start = repeatStarts_[next_];
            bool anyFound = false;
            if (!FirstShown(step.words[0], anyFound).empty()) {
                // Cleared on leaving, so a repeat inside another gets its full time when it is
                // entered again.
                start.reset();
                jump_ = step.pair;
                return Outcome::Done;
            }
            const int64_t now = engine::Time::unscaledMicros();
            if (!start) start = now;
            // Checked only at the top of a pass. A body that waits 20 seconds under a 30 second
            // timeout is stopped after the second pass, at about 40.
            if (now - *start >= engine::SecondsToMicros(step.seconds)) {
                start.reset();
                return timedOut("repeat-until-shown " + step.words[0] + ": " +
                                (anyFound ? "still hidden" : "still missing"));
            }
            // Done without a jump leads into the body, the step after this one.
            return Outcome::Done;
        }
        case Command::EndRepeat:
            // Goes back to the repeat step, which does the testing. Each step takes an update of
            // its own, so even an empty loop lets the game move on.
            jump_ = step.pair;
            return Outcome::Done;
        case Command::ExpectText: {
            // Taken as one path: the '|' of the shown and click steps has no meaning here.
            const std::string& path = step.words[0];
            // Tested apart from the text, so a missing object isn't reported as a wrong text.
            if (!engine::UiDriver::Find(path)) return Fail(step, "expect-text " + path + ": no object has this path");
            const std::string shown = engine::UiDriver::ReadText(path);
            // The text must match exactly, and the step neither waits nor asks whether the object
            // is visible. Put a wait-shown before it when the text takes time to appear.
            if (shown != step.words[1]) {
                return Fail(step,
                            "expect-text " + path + ": expected " + Quote(step.words[1]) + ", shown " + Quote(shown));
            }
            return Outcome::Done;
        }
        case Command::Type: {
            const std::string& path = step.words[0];
            if (!engine::UiDriver::Type(path, step.words[1])) {
                return Fail(step, "type " + path + ": refused, not a usable entry (the error above says why)");
            }
            print("type " + path + " " + Quote(step.words[1]));
            return Outcome::Done;
        }
        case Command::Toggle: {
            const std::string& path = step.words[0];
            // Asks for a given state instead of flipping the toggle, so the script need not know
            // how it stood before.
            if (!engine::UiDriver::SetToggle(path, step.on)) {
                return Fail(step, "toggle " + path + ": refused, not a usable toggle (the error above says why)");
            }
            print("toggle " + path + " " + step.words[1]);
            return Outcome::Done;
        }
        case Command::Autopilot:
            if (!context.autopilot) return Fail(step, "autopilot: this run has no autopilot");
            // The style is set first, so the autopilot is not switched on with the style of an
            // earlier step.
            context.autopilot->SetStyle(step.style);
            context.autopilot->SetEnabled(step.on);
            print("autopilot " + step.words[0]);
            return Outcome::Done;
        case Command::WaitFightEnd:
            // Without a report Update has set no fight target, so there is nothing to wait for.
            if (!context.report) return Fail(step, "wait-fight-end: this run keeps no report of fights");
            // A fight that is decided but still open when the step begins ends the wait at once. A
            // quit counts as an outcome as well.
            if (context.report->fightsDecided() >= fightTarget_) return Outcome::Done;
            if (Elapsed(false, step.seconds)) {
                return timedOut(std::string("wait-fight-end: ") + (context.report->fightsStarted() < fightTarget_
                                                                       ? "no fight started"
                                                                       : "the fight has no outcome"));
            }
            return Outcome::Waiting;
        case Command::WaitAds: {
            const AdsController* controller = ObjectPooling::AdsController.get();
            const auto showing = [](const AdRecord& ad) { return ad.outcome == AdRecord::Outcome::Showing; };
            // No controller means no ad can be showing, so the step is done; the same goes for an
            // empty list of records.
            if (!controller || std::none_of(controller->adRecords.begin(), controller->adRecords.end(), showing)) {
                return Outcome::Done;
            }
            if (Elapsed(false, step.seconds)) return timedOut("wait-ads: an ad is still on screen or awaited");
            return Outcome::Waiting;
        }
        case Command::Ads: {
            engine::LocalAdsService& ads = engine::Services::LocalAds();
            const engine::AdFormat format =
                step.words[0] == "rewarded" ? engine::AdFormat::Rewarded : engine::AdFormat::Interstitial;
            const std::string& choice = step.words[1];
            if (choice == "fill" || choice == "no-fill") {
                ads.SetFill(format, choice == "fill");
            } else {
                // Parse lets only watch or close-early through to here, and only for rewarded ads,
                // so the format is not needed.
                ads.SetWatchedToEnd(choice == "watch");
            }
            print("ads " + Joined(step.words));
            return Outcome::Done;
        }
        case Command::Log:
            print(Joined(step.words));
            return Outcome::Done;
    }
    return Outcome::Done;
}
