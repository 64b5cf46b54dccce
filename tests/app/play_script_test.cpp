/*
 * Tests the play script in two stages: parsing text into steps, and running those steps against a
 * small scene. Parsing either yields all the steps or one error naming the source and line.
 * Running goes through Update, called once a frame, which carries out at most one step and answers
 * Running, Finished or Failed; this is why many tests compare exact frame counts. The harness
 * moves time on between the calls, and a one-second wait takes 60 frames after the one it starts
 * on. Ads, fights and the autopilot are reached through the context or shared services that the
 * tests set up by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/play/Autopilot.h"
#include "app/play/PlayReport.h"
#include "app/play/PlayScript.h"
#include "core/ObjectPooling.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/LocalAdsService.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/AdsController.h"
#include "tests/support/EngineHarness.h"

namespace {

using Command = PlayScript::Command;
using Status = PlayScript::Status;

// The source name given here is the "test.play" that begins the failure messages compared further
// down. A parse error is recorded with EXPECT, as a fatal assertion cannot be used in a function
// returning a value.
PlayScript ParseOk(const std::string& text) {
    auto parsed = PlayScript::Parse(text, "test.play");
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.value();
}

// The expected step for one line. For wait and wait-real the number stays among the words and is
// also parsed into seconds; for a timeout it goes into seconds alone, so "wait-scene GamePlay 90"
// keeps one word.
struct GoodLine {
    const char* line;
    Command command;
    std::vector<std::string> words;
    double seconds;
};

// Timeouts left out become 30 seconds, or 300 for wait-fight-end, and commands without a time hold
// 0. A # begins a comment outside quotes but is plain text inside them, and a pair of quotes can
// give an empty word.
TEST(PlayScriptParseTest, ReadsEachCommandWithItsWordsAndSeconds) {
    const GoodLine cases[] = {
        {"wait 1.5", Command::Wait, {"1.5"}, 1.5},
        {"wait-real 0", Command::WaitReal, {"0"}, 0},
        {"wait-scene HomeScene", Command::WaitScene, {"HomeScene"}, 30},
        {"wait-scene GamePlay 90", Command::WaitScene, {"GamePlay"}, 90},
        {"wait-shown Home/Panel 2.5", Command::WaitShown, {"Home/Panel"}, 2.5},
        {"  click   Home/ButtonPlay  # the big button", Command::Click, {"Home/ButtonPlay"}, 0},
        {"click \"Canvas/Btn Play\"", Command::Click, {"Canvas/Btn Play"}, 0},
        {"expect-text Top/TxtGold 1000", Command::ExpectText, {"Top/TxtGold", "1000"}, 0},
        {"expect-text Top/Title \"A # in quotes\"", Command::ExpectText, {"Top/Title", "A # in quotes"}, 0},
        {"expect-text Top/Empty \"\"", Command::ExpectText, {"Top/Empty", ""}, 0},
        {"type Gift/Code \"FREE 100\"", Command::Type, {"Gift/Code", "FREE 100"}, 0},
        {"toggle Tabs/Hair on", Command::Toggle, {"Tabs/Hair", "on"}, 0},
        {"autopilot on", Command::Autopilot, {"on"}, 0},
        {"autopilot guard", Command::Autopilot, {"guard"}, 0},
        {"wait-fight-end", Command::WaitFightEnd, {}, 300},
        {"wait-fight-end 45", Command::WaitFightEnd, {}, 45},
        {"click-if-shown Home/Popup/BtnClose", Command::ClickIfShown, {"Home/Popup/BtnClose"}, 0},
        {"wait-ads", Command::WaitAds, {}, 30},
        {"wait-ads 12", Command::WaitAds, {}, 12},
        {"ads rewarded close-early", Command::Ads, {"rewarded", "close-early"}, 0},
        {"log versus fight 3", Command::Log, {"versus", "fight", "3"}, 0},
    };
    for (const GoodLine& good : cases) {
        SCOPED_TRACE(good.line);
        const PlayScript script = ParseOk(good.line);
        ASSERT_EQ(script.steps().size(), 1u);
        const auto& step = script.steps()[0];
        EXPECT_EQ(step.line, 1);
        EXPECT_EQ(step.command, good.command);
        EXPECT_EQ(step.words, good.words);
        EXPECT_DOUBLE_EQ(step.seconds, good.seconds);
    }
}

TEST(PlayScriptParseTest, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    const PlayScript script = ParseOk("# a play-through\n\n   \nautopilot off\r\n# done\nlog end\n");
    ASSERT_EQ(script.steps().size(), 2u);
    EXPECT_EQ(script.steps()[0].line, 4);
    EXPECT_FALSE(script.steps()[0].on);
    EXPECT_EQ(script.steps()[1].line, 6);
    EXPECT_TRUE(ParseOk("").steps().empty());
}

TEST(PlayScriptParseTest, RefusesABadLineNamingTheSourceAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "test.play:2: unknown command \"jump\""},
        {"wait", "test.play:2: expected wait <seconds>"},
        {"wait 1 2", "test.play:2: expected wait <seconds>"},
        {"wait soon", "test.play:2: \"soon\" is not a number of seconds (0 or more)"},
        {"wait -1", "test.play:2: \"-1\" is not a number of seconds (0 or more)"},
        {"wait 1s", "test.play:2: \"1s\" is not a number of seconds (0 or more)"},
        {"wait-real inf", "test.play:2: \"inf\" is not a number of seconds (0 or more)"},
        {"wait nan", "test.play:2: \"nan\" is not a number of seconds (0 or more)"},
        {"wait-shown A/B 1e400", "test.play:2: \"1e400\" is not a number of seconds (0 or more)"},
        {"wait-scene", "test.play:2: expected wait-scene <name> [timeout]"},
        {"wait-scene Home later", "test.play:2: \"later\" is not a number of seconds (0 or more)"},
        {"wait-shown A/B 1 2", "test.play:2: expected wait-shown <object path> [timeout]"},
        {"click", "test.play:2: expected click <object path>"},
        {"click A B", "test.play:2: expected click <object path>"},
        {"expect-text A/B", "test.play:2: expected expect-text <object path> <text>"},
        {"expect-text A/B two words", "test.play:2: expected expect-text <object path> <text>"},
        {"autopilot maybe", "test.play:2: autopilot takes on, guard or off, not \"maybe\""},
        {"type Gift/Code", "test.play:2: expected type <object path> <text>"},
        {"toggle Tabs/Hair maybe", "test.play:2: toggle takes on or off, not \"maybe\""},
        {"autopilot", "test.play:2: expected autopilot on|guard|off"},
        {"wait-fight-end soon", "test.play:2: \"soon\" is not a number of seconds (0 or more)"},
        {"log", "test.play:2: expected log <text>"},
        {"ads banner fill", "test.play:2: ads takes interstitial or rewarded, not \"banner\""},
        {"ads interstitial close-early",
         "test.play:2: expected ads interstitial|rewarded fill|no-fill, or ads rewarded watch|close-early, not "
         "\"close-early\""},
        {"ads rewarded",
         "test.play:2: expected ads interstitial|rewarded fill|no-fill, or ads rewarded watch|close-early"},
        {"click \"A/B", "test.play:2: a quote is not closed"},
        {"click-if-shown", "test.play:2: expected click-if-shown <object path>"},
        {"wait-ads soon", "test.play:2: \"soon\" is not a number of seconds (0 or more)"},
        {"repeat-until-shown", "test.play:2: expected repeat-until-shown <object path> [timeout]"},
        {"repeat-until-shown A/B later\nend-repeat", "test.play:2: \"later\" is not a number of seconds (0 or more)"},
        {"repeat-until-shown A/B", "test.play:2: repeat-until-shown without an end-repeat after it"},
        {"repeat-until-shown A/B\nrepeat-until-shown C/D\nend-repeat",
         "test.play:2: repeat-until-shown without an end-repeat after it"},
        {"end-repeat", "test.play:2: end-repeat without a repeat-until-shown before it"},
        {"end-repeat now", "test.play:2: expected end-repeat"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const auto parsed = PlayScript::Parse(std::string("log start\n") + line + "\nlog never", "test.play");
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), message);
    }
}

// A repeat and its end-repeat name each other: the repeat the step after its end, the end
// its repeat; repeats nest.
TEST(PlayScriptParseTest, PairsEachRepeatWithItsEnd) {
    const PlayScript script = ParseOk(
        "repeat-until-shown A/Done 90\n"  // 0
        "log outer\n"                     // 1
        "repeat-until-shown B/Done\n"     // 2
        "log inner\n"                     // 3
        "end-repeat\n"                    // 4
        "end-repeat\n"                    // 5
        "log after\n");                   // 6
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].command, Command::RepeatUntilShown);
    EXPECT_EQ(steps[0].words, std::vector<std::string>{"A/Done"});
    EXPECT_DOUBLE_EQ(steps[0].seconds, 90);
    EXPECT_DOUBLE_EQ(steps[2].seconds, 30) << "the default timeout";
    // Pairs are indexes into the steps, not line numbers. The outer repeat's end is step 5, so it
    // points to 5 + 1 = 6, and the inner one's is step 4, so it points to 5. The ends point back
    // to 2 and 0.
    EXPECT_EQ(steps[0].pair, 6u);
    EXPECT_EQ(steps[2].pair, 5u);
    EXPECT_EQ(steps[4].pair, 2u);
    EXPECT_EQ(steps[5].pair, 0u);
}

// This parses the scripts without running them, so it finds bad syntax but not a path that names
// no object in the game.
TEST(PlayScriptAssetsTest, TheGamesOwnPlayThroughsParse) {
    for (const char* name : {"play/default.play", "play/tutorial.play", "play/chapter1.play"}) {
        SCOPED_TRACE(name);
        const auto text = engine::Assets::LoadText(name);
        ASSERT_TRUE(text);
        const auto parsed = PlayScript::Parse(*text, name);
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_FALSE(parsed.value().steps().empty());
    }
}

// A menu with a button that rewrites a label, a panel that starts inactive, one faded out
// by its opacity group, an inactive button and one that is not interactable.
class PlayScriptRunTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{3};
    // These point into the scene that SetUp builds and are null before that. Nothing in the
    // fixture deletes them.
    engine::Text* label = nullptr;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* faded = nullptr;
    engine::Button* play = nullptr;
    engine::InputField* entry = nullptr;
    engine::Toggle* option = nullptr;
    std::vector<std::string> printed;
    // Shared by the Play, Hidden and Locked buttons, so a count of 0 shows that none of the three
    // was pressed.
    int clicks = 0;

    void SetUp() override {
        harness.BuildScene("Menu", [this] {
            engine::GameObject* menu = engine::GameObject::Create("Menu");
            label = engine::GameObject::Create("Label", menu->transform)->AddComponent<engine::Text>();
            label->text = "Idle";
            play = engine::GameObject::Create("Play", menu->transform)->AddComponent<engine::Button>();
            play->onClick.AddListener([this] {
                ++clicks;
                // The tags are there on purpose: expect-text compares the text as shown, so a
                // script expects "Pressed now" without them.
                label->text = "Pressed <b>now</b>";
            });
            panel = engine::GameObject::Create("Panel", menu->transform);
            panel->SetActive(false);
            faded = engine::GameObject::Create("Faded", menu->transform)->AddComponent<engine::CanvasGroup>();
            faded->alpha = 0;
            auto* hidden = engine::GameObject::Create("Hidden", menu->transform);
            hidden->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
            hidden->SetActive(false);
            auto* locked = engine::GameObject::Create("Locked", menu->transform)->AddComponent<engine::Button>();
            locked->interactable = false;
            locked->onClick.AddListener([this] { ++clicks; });
            entry = engine::GameObject::Create("Entry", menu->transform)->AddComponent<engine::InputField>();
            option = engine::GameObject::Create("Option", menu->transform)->AddComponent<engine::Toggle>();
        });
    }

    // A null autopilot or report stands for a run without one; a step that needs it then fails
    // with a message saying so.
    PlayScript::Context Context(Autopilot* autopilot = nullptr, const PlayReport* report = nullptr) {
        return {autopilot, report, [this](const std::string& line) { printed.push_back(line); }};
    }

    // Steps frames and runs the script after each, as the runner does; the frames taken.
    int Run(PlayScript& script, PlayScript::Context context, int maxFrames = 6000) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            harness.Step();
            if (script.Update(context) != Status::Running) return frame;
        }
        return -1;
    }
};

TEST_F(PlayScriptRunTest, ClicksChecksTextsAndWaitsOneStepAFrame) {
    PlayScript script = ParseOk(
        "wait-scene Menu\n"
        "wait-shown Menu/Play\n"
        "click Menu/Play\n"
        "expect-text Menu/Label \"Pressed now\"\n"
        "log clicked\n");
    // Five lines take five frames: waits whose condition already holds end on the frame they
    // start, and the last step and the finish fall in the same Update. Afterwards the current line
    // is 0.
    EXPECT_EQ(Run(script, Context()), 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(printed, ::testing::ElementsAre("click Menu/Play", "clicked"));
    EXPECT_EQ(script.currentLine(), 0);
    EXPECT_TRUE(script.failure().empty());
}

// The toggle command sets a state and does not flip it, or the second "on" would switch the option
// off again. In the second script, typing into a button is refused on its second frame.
TEST_F(PlayScriptRunTest, TypesIntoAnEntryAndSetsAToggle) {
    PlayScript script = ParseOk(
        "type Menu/Entry \"code 42\"\n"
        "toggle Menu/Option on\n"
        "toggle Menu/Option on\n");
    EXPECT_EQ(Run(script, Context()), 3);
    EXPECT_EQ(entry->text(), "code 42");
    EXPECT_TRUE(option->isOn()) << "a toggle already on stays on";
    PlayScript off = ParseOk("toggle Menu/Option off\ntype Menu/Play text\n");
    EXPECT_EQ(Run(off, Context()), 2);
    EXPECT_FALSE(option->isOn());
    EXPECT_THAT(off.failure(), ::testing::HasSubstr("type Menu/Play: refused"));
}

// The steps pass one at a time: activating the panel ends the first wait, and the second starts on
// the next Update and finds the group still at opacity 0.
TEST_F(PlayScriptRunTest, AWaitForAPanelEndsWhenItIsActivatedOrFadedIn) {
    PlayScript script = ParseOk("wait-shown Menu/Panel 5\nwait-shown Menu/Faded 5\nlog open\n");
    auto context = Context();
    harness.Step();
    EXPECT_EQ(script.Update(context), Status::Running);
    panel->SetActive(true);
    harness.Step();
    EXPECT_EQ(script.Update(context), Status::Running);
    harness.Step();
    EXPECT_EQ(script.Update(context), Status::Running) << "the faded panel is still hidden";
    // Half opacity already counts as shown. The two frames are the end of this wait and the log
    // line.
    faded->alpha = 0.5f;
    EXPECT_EQ(Run(script, context), 2);
}

TEST_F(PlayScriptRunTest, APathWithAlternativesWaitsForAnyOfThemAndClicksTheFirstShown) {
    // The faded group holds a button of its own: shown only once the group fades in.
    auto* behind = engine::GameObject::Create("Behind", faded->transform)->AddComponent<engine::Button>();
    int behindClicks = 0;
    behind->onClick.AddListener([&behindClicks] { ++behindClicks; });
    PlayScript script = ParseOk(
        "wait-shown Menu/Hidden|Menu/Faded/Behind 5\n"
        "click Menu/Hidden|Menu/Faded/Behind|Menu/Play\n"
        "click Menu/Hidden|Menu/Play\n");
    auto context = Context();
    harness.Step();
    EXPECT_EQ(script.Update(context), Status::Running) << "neither is shown";
    faded->alpha = 1;
    // One frame for each line. In the second line both Behind and Play are shown, and the order of
    // the alternatives decides for Behind; in the third the inactive one is skipped and Play is
    // taken.
    EXPECT_EQ(Run(script, context), 3);
    EXPECT_EQ(behindClicks, 1) << "the first shown of the three";
    EXPECT_EQ(clicks, 1) << "the hidden one is passed over";
    EXPECT_THAT(printed, ::testing::ElementsAre("click Menu/Faded/Behind", "click Menu/Play"));
}

// The first line names an inactive object, a faded one and one that does not exist, and passes
// without a click or a printed line. A plain click fails on a path like these.
TEST_F(PlayScriptRunTest, ClickIfShownTapsTheFirstShownAlternativeOrGoesOn) {
    PlayScript script = ParseOk(
        "click-if-shown Menu/Hidden|Menu/Faded|Menu/Nope\n"
        "click-if-shown Menu/Hidden|Menu/Play\n"
        "log done\n");
    EXPECT_EQ(Run(script, Context()), 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(printed, ::testing::ElementsAre("click Menu/Play", "done"));
}

// The body runs until the object shows, checked before each pass: not at all when it shows
// at once. An inner repeat's timeout starts again with each pass of the outer one.
TEST_F(PlayScriptRunTest, ARepeatRunsItsLinesUntilTheObjectIsShown) {
    // Placed beside the faded group, under Menu, so that it can be clicked whatever the group's
    // opacity.
    auto* reset = engine::GameObject::Create("Reset", faded->transform->parent())->AddComponent<engine::Button>();
    reset->onClick.AddListener([this] { faded->alpha = 0; });
    // Every second tap fades the group in; the sixth shows the panel.
    play->onClick.AddListener([this] {
        if (clicks % 2 == 0) faded->alpha = 1;
        if (clicks == 6) panel->SetActive(true);
    });
    // The inner repeat allows 1 second, and a pass of the outer one holds two waits of 0.3, about
    // 0.6 seconds. Over three passes that is 1.8, so the test would time out if the inner limit
    // did not start again. The last repeat has a limit of 0 and still passes, since the panel is
    // already shown when it is checked.
    PlayScript script = ParseOk(
        "repeat-until-shown Menu/Panel 10\n"
        "repeat-until-shown Menu/Faded 1\n"
        "wait 0.3\n"
        "click Menu/Play\n"
        "end-repeat\n"
        "click Menu/Reset\n"
        "end-repeat\n"
        "repeat-until-shown Menu/Panel 0\n"
        "click Menu/Play\n"
        "end-repeat\n"
        "log done\n");
    EXPECT_GT(Run(script, Context()), 0) << script.failure();
    EXPECT_EQ(script.failure(), "");
    EXPECT_EQ(clicks, 6) << "three passes of two taps; the shown panel skips the last repeat's body";
    EXPECT_EQ(printed.back(), "done");
}

TEST_F(PlayScriptRunTest, GameTimeWaitsStandStillWhileTheGameIsPausedAndClockWaitsDoNot) {
    // The time scale is global to the engine, so it is set back to 1 before the test ends.
    engine::Time::SetTimeScale(0);
    PlayScript paused = ParseOk("wait 1\n");
    EXPECT_EQ(Run(paused, Context(), 300), -1);
    PlayScript clock = ParseOk("wait-real 1\n");
    // The first Update notes the starting time and 60 more frames make up the second, hence 61.
    EXPECT_EQ(Run(clock, Context()), 61);
    engine::Time::SetTimeScale(1);
    // The same script object goes on here. Its start was noted while time stood still, so 60
    // frames are enough this time.
    EXPECT_EQ(Run(paused, Context()), 60) << "the wait began when it first ran, then stood still";
}

TEST_F(PlayScriptRunTest, AFailedStepStopsTheScriptWithAMessageNamingItsLine) {
    // A wait that runs out tells two cases apart: "still hidden" when an object was found but not
    // shown, and "still missing" when no path leads to one. With alternatives the message repeats
    // the whole list.
    const std::pair<const char*, const char*> cases[] = {
        {"click Menu/Nope", "test.play:2: click Menu/Nope: no object has this path"},
        {"click Menu/Hidden", "test.play:2: click Menu/Hidden: the object is inactive"},
        {"click Menu/Locked",
         "test.play:2: click Menu/Locked: refused, not a usable button (the error above says why)"},
        {"click Menu/Label", "test.play:2: click Menu/Label: refused, not a usable button (the error above says why)"},
        {"expect-text Menu/Label Pressed", "test.play:2: expect-text Menu/Label: expected \"Pressed\", shown \"Idle\""},
        {"expect-text Menu/Nope x", "test.play:2: expect-text Menu/Nope: no object has this path"},
        {"wait-scene GamePlay 0.5", "test.play:2: wait-scene GamePlay: the scene is still \"Menu\" after 0.5 s"},
        {"wait-shown Menu/Panel 1", "test.play:2: wait-shown Menu/Panel: still hidden after 1 s"},
        {"wait-shown Menu/Faded 1", "test.play:2: wait-shown Menu/Faded: still hidden after 1 s"},
        {"wait-shown Menu/Nope 1", "test.play:2: wait-shown Menu/Nope: still missing after 1 s"},
        {"autopilot on", "test.play:2: autopilot: this run has no autopilot"},
        {"wait-fight-end", "test.play:2: wait-fight-end: this run keeps no report of fights"},
        {"click-if-shown Menu/Locked",
         "test.play:2: click-if-shown Menu/Locked: refused, not a usable button (the error above says why)"},
        {"repeat-until-shown Menu/Nope 1\nwait 0.4\nend-repeat",
         "test.play:2: repeat-until-shown Menu/Nope: still missing after 1 s"},
        {"repeat-until-shown Menu/Panel|Menu/Faded 1\nwait 0.4\nend-repeat",
         "test.play:2: repeat-until-shown Menu/Panel|Menu/Faded: still hidden after 1 s"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        enginetest::LogCapture log;
        PlayScript script = ParseOk(std::string("log start\n") + line + "\nlog never\n");
        auto context = Context();
        for (int frame = 0; frame < 600 && script.Update(context) == Status::Running; ++frame) harness.Step();
        EXPECT_EQ(script.Update(context), Status::Failed);
        EXPECT_EQ(script.failure(), message);
        EXPECT_EQ(script.currentLine(), 2);
    }
    // Taken over all the cases together: the refused clicks on the hidden and the locked button
    // did not reach their listeners.
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(printed, ::testing::Not(::testing::Contains("never")));
}

TEST_F(PlayScriptRunTest, ATimeoutCountsClockSecondsFromTheStepsStart) {
    PlayScript script = ParseOk("wait-real 1\nwait-scene Elsewhere 2\n");
    // The clock wait takes 61 frames, the scene wait starts on the next one, and its 2 seconds are
    // 120 more. Measured from the start of the script, the limit would be reached after 121
    // frames, 61 too early.
    EXPECT_EQ(Run(script, Context()), 61 + 1 + 120);
    EXPECT_EQ(script.failure(), "test.play:2: wait-scene Elsewhere: the scene is still \"Menu\" after 2 s");
}

// These numbers are finite, so the parser accepts them, and the wait must cope with their size.
// Counted in 64-bit nanoseconds, 1e13 seconds would be 1e22, beyond the limit of about 9.2e18; an
// overflow there could end the wait at once or fail it.
TEST_F(PlayScriptRunTest, AWaitOrTimeoutTooLongForTheClockHoldsItsLine) {
    for (const char* line :
         {"wait 1e13", "wait-real 1e13", "wait-scene Elsewhere 1e300", "wait-shown Menu/Panel 1e300"}) {
        SCOPED_TRACE(line);
        PlayScript script = ParseOk(std::string(line) + "\nlog after\n");
        EXPECT_EQ(Run(script, Context(), 600), -1);
        EXPECT_EQ(script.currentLine(), 1);
        EXPECT_EQ(script.failure(), "");
    }
}

TEST_F(PlayScriptRunTest, TurnsTheAutopilotOnInEitherStyleAndOff) {
    using Style = Autopilot::Style;
    Autopilot autopilot(5);
    // The order of the cases matters. Guard comes first, so "on" has to change the style back to
    // Fight, and "off" then shows that switching off leaves the style as it was.
    const struct {
        const char* line;
        bool enabled;
        Style style;
    } cases[] = {
        {"autopilot guard", true, Style::Guard},
        {"autopilot on", true, Style::Fight},
        {"autopilot off", false, Style::Fight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PlayScript script = ParseOk(c.line);
        EXPECT_EQ(Run(script, Context(&autopilot)), 1);
        EXPECT_EQ(autopilot.enabled(), c.enabled);
        EXPECT_EQ(autopilot.style(), c.style);
    }
    EXPECT_THAT(printed, ::testing::ElementsAre("autopilot guard", "autopilot on", "autopilot off"));
}

TEST_F(PlayScriptRunTest, SteersTheAdsStandInFormatByFormat) {
    engine::LocalAdsService& ads = engine::Services::LocalAds();
    // The ads service is shared beyond this test, so it is reset at the start and again at the end
    // to keep these settings from reaching other tests.
    ads.Reset();
    PlayScript script = ParseOk("ads interstitial no-fill\nads rewarded close-early\n");
    // Each line changes one setting: refusing interstitials leaves rewarded ads filled, and
    // closing early changes how a video ends, not whether one is offered.
    EXPECT_EQ(Run(script, Context()), 2);
    EXPECT_FALSE(ads.fills(engine::AdFormat::Interstitial));
    EXPECT_TRUE(ads.fills(engine::AdFormat::Rewarded));
    EXPECT_FALSE(ads.watchedToEnd());

    PlayScript back = ParseOk("ads rewarded no-fill\nads interstitial fill\nads rewarded watch\n");
    EXPECT_EQ(Run(back, Context()), 3);
    EXPECT_TRUE(ads.fills(engine::AdFormat::Interstitial));
    EXPECT_FALSE(ads.fills(engine::AdFormat::Rewarded));
    EXPECT_TRUE(ads.watchedToEnd());
    EXPECT_THAT(printed, ::testing::ElementsAre("ads interstitial no-fill", "ads rewarded close-early",
                                                "ads rewarded no-fill", "ads interstitial fill", "ads rewarded watch"));
    ads.Reset();
}

// The ads controller's record of the ads asked for is written by hand: the wait only reads it.
TEST_F(PlayScriptRunTest, WaitsUntilNoAdIsOnScreenOrAwaited) {
    PlayScript none = ParseOk("wait-ads 1\n");
    EXPECT_EQ(Run(none, Context()), 1) << "no ads controller: no ad to wait for";

    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsController>();
    ads->SetEnabled(false);  // no ads service started
    // The script finds the controller through this shared pointer. It is cleared at the end of the
    // test, so that later ones again run without a controller.
    ObjectPooling::AdsController = ads;
    ads->adRecords.push_back({false, TypeAds::None, TypeInterstitial::Claim, AdRecord::Outcome::Watched});
    // This record holds the wait open: its outcome is Showing, while the one before it is already
    // Watched. Changing the outcome below is enough to let the script go on.
    ads->adRecords.push_back({true, TypeAds::RewardX3WinGame, TypeInterstitial::NewGame, AdRecord::Outcome::Showing});
    PlayScript script = ParseOk("wait-ads 5\nlog done\n");
    auto context = Context();
    for (int frame = 0; frame < 30; ++frame) {
        harness.Step();
        ASSERT_EQ(script.Update(context), Status::Running) << "the video still shows";
    }
    ads->adRecords.back().outcome = AdRecord::Outcome::Watched;
    EXPECT_EQ(Run(script, context), 2);

    ads->adRecords.push_back({true, TypeAds::Revive, TypeInterstitial::NewGame, AdRecord::Outcome::Showing});
    PlayScript stuck = ParseOk("wait-ads 1\n");
    // The new record stays at Showing, so the limit of 1 second runs out: the frame that starts
    // the wait and 60 more.
    EXPECT_EQ(Run(stuck, Context()), 61);
    EXPECT_EQ(stuck.failure(), "test.play:1: wait-ads: an ad is still on screen or awaited after 1 s");
    ObjectPooling::AdsController.reset();
}

// Fights are fed to the report by hand: the script only reads its counts.
TEST_F(PlayScriptRunTest, WaitsForTheRunningFightOrTheNextOneToHaveAnOutcome) {
    PlayReport report;
    const auto match = std::make_shared<engine::LifeBlock>();
    FightSnapshot fight;
    fight.match = match;
    // Gives each side its own identity and a full bar of 100, so that the report takes the two as
    // separate, living fighters.
    for (FighterView* side : {&fight.player, &fight.npc}) {
        side->identity = std::make_shared<engine::LifeBlock>();
        side->health = side->maxHealth = 100;
    }

    PlayScript script = ParseOk("wait-fight-end 10\nwait-fight-end 10\n");
    auto context = Context(nullptr, &report);
    report.Observe("Menu", std::nullopt);
    // Update is called here without stepping the harness, so no time passes and the 10-second
    // limits play no part; the changes come from the report alone.
    EXPECT_EQ(script.Update(context), Status::Running) << "no fight yet: waits for the next";
    report.Observe("GamePlay", fight);
    EXPECT_EQ(script.Update(context), Status::Running);
    fight.npc.dead = true;
    report.Observe("GamePlay", fight);
    EXPECT_EQ(script.Update(context), Status::Running) << "the first wait ends; one step a frame";
    // The fight scene has not been left, so the decided fight still answers this second wait.
    EXPECT_EQ(script.Update(context), Status::Finished) << "the fight is over: the second wait ends at once";

    // After the scene is left, the finished fight no longer satisfies a wait. The next script
    // looks for a new fight and times out with "no fight started".
    report.Observe("Menu", std::nullopt);
    PlayScript late = ParseOk("wait-fight-end 1\n");
    EXPECT_EQ(Run(late, Context(nullptr, &report)), 61);
    EXPECT_EQ(late.failure(), "test.play:1: wait-fight-end: no fight started after 1 s");
}

}  // namespace
