/*
 * Covers the two ways out of the tutorial fight: skipping the guided part, and claiming the gold
 * after the free fight. A confirmed skip moves the script past its guided entries, restores the
 * controls and keeps both fighters frozen until the free fight starts shortly after. The claim
 * then pays, stores the "Tutorial" key and returns home through the loading overlay. The tests
 * loop over cases within one fixture, so each pass first resets the state it depends on.
 */
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "tests/modes/tutorial/TutorialFixture.h"

namespace {

using engine::UiDriver;
using SkipAndClaimTest = TutorialTest;

// The two taps must come in this order, as the Yes button accepts clicks only while the
// confirmation is open.
void ConfirmSkip() {
    ASSERT_TRUE(UiDriver::Click("Tutorial/BtnSkip"));
    ASSERT_TRUE(UiDriver::Click("Tutorial/ConfirmSkip/BtnYes"));
}

TEST_F(SkipAndClaimTest, SkippingFromAnyPointShowsEveryControlAndStartsTheFreeFightWithNoLineLeft) {
    struct Case {
        const char* when;
        int step;
        const char* hook;  // done just before the skip, or null
    };
    // A step of -1 skips without advancing, so the first line is still being typed.
    const Case cases[] = {
        {"during the first line", -1, nullptr},
        {"with the attack step open", 1, nullptr},
        {"while the shot step waits for its line", 5, "ConditionKiBlast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Without this reset the skip events of earlier passes would add up and the count of 1
        // would fail from the second pass on.
        engine::Services::LocalAnalytics().Reset();
        StartTutorial();
        if (c.step >= 0) AdvanceTo(c.step);
        // The step's completion is reported but its delay is not waited out, so the skip lands
        // while the next line is still pending.
        if (c.hook) Hook(c.hook);
        // Both are read before the skip, which puts the control back. The pointer is null when no
        // control is lifted at that point.
        engine::GameObject* lifted = tutorial()->cacheBtn;
        const engine::Transform* ownParent = tutorial()->cacheParent;

        ASSERT_TRUE(UiDriver::Click("Tutorial/BtnSkip"));
        EXPECT_EQ(tutorial()->cgConfirmSkip->alpha, 1);
        ASSERT_TRUE(UiDriver::Click("Tutorial/ConfirmSkip/BtnYes"));
        EXPECT_EQ(Logged("TUT_INGAME_SKIP"), 1u);
        EXPECT_EQ(tutorial()->stepConversation, TutorialController::kLastGuidedEntry + 1);
        for (engine::GameObject* control : tutorial()->objButtonWithStep) EXPECT_TRUE(control->activeSelf());
        if (lifted) {
            EXPECT_EQ(lifted->transform->parent(), ownParent) << "the lifted control goes back";
        }
        EXPECT_FALSE(StepOpen());
        EXPECT_TRUE(Player()->isFreezeeControll);
        EXPECT_TRUE(Npc()->isFreezeeControll);
        EXPECT_EQ(tutorial()->cgConfirmSkip->alpha, 0);
        EXPECT_TRUE(tutorial()->cgConfirmSkip->blocksRaycasts) << "until the free fight starts";

        // Long enough for the free fight to begin, and for a line left pending by the skip to show
        // itself.
        harness.StepSeconds(1.9);
        EXPECT_FALSE(LineShown()) << "no line types over the free fight";
        EXPECT_FALSE(tutorial()->cgConfirmSkip->blocksRaycasts);
        EXPECT_TRUE(Player()->isCompleteTutorial);
        EXPECT_FALSE(Player()->isFreezeeControll);
        // A second confirmation starts nothing more.
        EXPECT_FALSE(UiDriver::Click("Tutorial/ConfirmSkip/BtnYes"));
        // The direct call bypasses the hidden button, so the method itself has to ignore a
        // repeated skip.
        tutorial()->SkipAllTutorial();
        EXPECT_EQ(Logged("TUT_INGAME_SKIP"), 1u);
    }
}

TEST_F(SkipAndClaimTest, NoSkipHidesTheConfirmationAndTheGuidedPartGoesOn) {
    StartTutorial();
    ASSERT_TRUE(UiDriver::Click("Tutorial/BtnSkip"));
    ASSERT_TRUE(UiDriver::Click("Tutorial/ConfirmSkip/BtnNo"));
    EXPECT_EQ(tutorial()->cgConfirmSkip->alpha, 0);
    EXPECT_FALSE(UiDriver::Click("Tutorial/ConfirmSkip/BtnYes"));
    EXPECT_FALSE(tutorial()->IsScriptOver());
    // The tap moves the script from entry 0 to 1, so it resumes where it stood.
    TapLine();
    EXPECT_EQ(tutorial()->stepConversation, 1);
}

TEST_F(SkipAndClaimTest, TheClaimPaysTheResultsGoldStoresTheKeyAndGoesHomeThroughTheOverlayWithoutAnAd) {
    struct Case {
        bool win;
        const char* screen;
        float gold;
        const char* event;
        // A win clears the selected character, while a loss keeps Talvo selected.
        CharacterID pickAfter;
    };
    const Case cases[] = {
        {true, "WinLoseTutorial/Win", 300, "TUT_INGAME_WIN", CharacterID::None},
        {false, "WinLoseTutorial/Lose", 100, "TUT_INGAME_FAIL", static_cast<CharacterID>(kTalvo)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The previous pass stored this key with its claim, and the tutorial fight is the one
        // played without it.
        engine::PlayerPrefs::DeleteKey("Tutorial");
        hub->UserEmpty.characterSelect = static_cast<CharacterID>(kTalvo);
        hub->idPlayerChoose = kTalvo;
        // Sets a known balance and remembers it: a win must end at 1534, a loss at 1334.
        const float goldBefore = hub->UserEmpty.golds = 1234;
        StartTutorial();
        ConfirmSkip();
        harness.StepSeconds(2);
        c.win ? manager->GameWin() : manager->GameLose();
        EXPECT_TRUE(UiDriver::IsShown(c.screen));
        EXPECT_FALSE(UiDriver::IsShown(c.win ? "WinLoseTutorial/Lose" : "WinLoseTutorial/Win"));
        EXPECT_EQ(Logged(c.event), 1u);

        const std::string claim = std::string(c.screen) + "/BtnClaim";
        ASSERT_TRUE(UiDriver::Click(claim));
        // Whether this tap is accepted is left open. What matters is that the gold below has grown
        // by one payment only.
        UiDriver::Click(claim);  // a second tap before the switch
        EXPECT_EQ(hub->UserEmpty.golds, goldBefore + c.gold);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Tutorial"), 1);
        EXPECT_EQ(holder->fightMode, FightMode::StoryMode);
        EXPECT_EQ(hub->idPlayerChoose, 0);
        EXPECT_EQ(hub->UserEmpty.characterSelect, c.pickAfter);
        // Both were committed together: the stored record holds the credit.
        hub->LoadUserEmpty();
        EXPECT_EQ(hub->UserEmpty.golds, goldBefore + c.gold);

        // Both conditions are needed, since the home scene can be active while the overlay is
        // still finishing. The gold is then checked again for a late second payment.
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                return engine::SceneManager::GetActiveSceneName() == LoadingScene::kHomeScene && !overlay->IsLoading();
            },
            600));
        EXPECT_EQ(hub->UserEmpty.golds, goldBefore + c.gold) << "paid once";
        EXPECT_TRUE(adstest::Destinations(*ads).empty()) << "no interstitial on the way home";
    }
}

}  // namespace
