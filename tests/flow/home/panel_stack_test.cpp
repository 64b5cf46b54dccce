/*
 * Exercises the home screen's panel stack: what opening a popup or a page does to the panels
 * beneath it, and what Back closes, shows again or refuses to close. The stack starts with the
 * home screen at the bottom, so a size of 1 means home alone. Opening and closing also drive the
 * shared top bar, whose title, back button and profile block are checked along with the panels.
 * Back is reached in three ways: a direct call, the top bar's button and the device's back key.
 */
#include <string>

#include "economy/spin/SpinController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "modes/tournament/TouramentController.h"
#include "tests/flow/home/HomeFixture.h"

namespace {

using engine::UiDriver;
using hometest::HomeTest;
using hometest::Shown;

// The home scene is opened before the test body runs, so every test here begins with a stack that
// holds the home screen.
class PanelStackTest : public HomeTest {
protected:
    void SetUp() override { OpenHome(); }

    // Returns the base type, which is enough for tests that only open a panel or ask whether it is
    // shown.
    PanelBase* Find(const std::string& path) const { return Panel<PanelBase>(path); }
    std::string TitleTerm() const { return home->txtTitleTopPanel->Term(); }
};

// The closed popup also leaves the stack: home plus the gift panel makes 2, not 3.
TEST_F(PanelStackTest, APopupOverAPopupClosesTheFirst) {
    home->OpenSettingPanel();
    home->OpenGiftPanel();

    EXPECT_FALSE(Shown(Find("SettingPanel")));
    EXPECT_TRUE(Shown(Find("PanelGift")));
    EXPECT_EQ(StackSize(), 2u);
}

// Three panels are opened over home but the size ends at 3, because the settings popup is removed
// before the shop is pushed.
TEST_F(PanelStackTest, APageOverAPopupClosesThePopupAndKeepsThePageBelowShown) {
    home->OpenSelectModePanel();
    home->OpenSettingPanel();
    home->OpenShopPanel();

    EXPECT_FALSE(Shown(Find("SettingPanel")));
    EXPECT_TRUE(Shown(modes())) << "the page below the closed popup is not hidden";
    EXPECT_TRUE(Shown(Find("ShopPanel")));
    EXPECT_EQ(StackSize(), 3u);
    EXPECT_EQ(TitleTerm(), "SHOP");
}

// The second argument of OpenPanel decides whether the panels below are hidden. The top bar
// changes the same way in both cases, since it follows the page on top.
TEST_F(PanelStackTest, APageOverAPageHidesThePreviousOnlyWhenAsked) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        // The scene is opened again so that the second pass does not start with the first pass's
        // pages stacked.
        OpenHome();
        modes()->OpenPanel(0, hide);
        Find("ShopPanel")->OpenPanel(0, hide);

        EXPECT_EQ(Shown(modes()), !hide);
        EXPECT_EQ(Shown(home), !hide);
        EXPECT_TRUE(Shown(Find("ShopPanel")));
        EXPECT_TRUE(ObjectShown(home->objBackClick));
        EXPECT_FALSE(ObjectShown(home->objProfile));
        EXPECT_TRUE(ObjectShown(home->objBgTitle));
        EXPECT_EQ(TitleTerm(), "SHOP");
        EXPECT_EQ(StackSize(), 3u);
    }
}

// The third call finds the mode panel already stacked, so the size stays at 3 (home, modes, shop)
// instead of growing to 4.
TEST_F(PanelStackTest, APageWithAStackedTitleIsShownAgainInsteadOfStackedTwice) {
    home->OpenSelectModePanel();
    home->OpenShopPanel();
    home->OpenSelectModePanel();

    EXPECT_EQ(StackSize(), 3u);
    EXPECT_TRUE(Shown(modes()));
    EXPECT_FALSE(Shown(Find("ShopPanel"))) << "the page on top was hidden by the push";
    EXPECT_TRUE(ObjectShown(home->objBgTitle));
}

// Back with only home stacked opens the quit panel as a popup over it, and one interstitial
// request is recorded. Cancelling closes the popup and asks for no second advert, hence the count
// of 1 at the end.
TEST_F(PanelStackTest, BackAtTheHomeScreenAsksForTheQuitInterstitialAndNeverPopsHome) {
    home->BackClick();

    ASSERT_EQ(adstest::Destinations(*ads).size(), 1u);
    EXPECT_EQ(adstest::Destinations(*ads)[0], TypeInterstitial::QuitGame);
    EXPECT_TRUE(Shown(home->panelQuitGame));
    EXPECT_EQ(StackSize(), 2u);

    ASSERT_TRUE(UiDriver::Click("PanelQuitGame/ButtonCancel"));
    EXPECT_FALSE(Shown(home->panelQuitGame));
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_TRUE(Shown(home));
    EXPECT_EQ(adstest::Destinations(*ads).size(), 1u);
}

TEST_F(PanelStackTest, BackToTheHomeScreenHidesTheBackButtonAndTitleBar) {
    ASSERT_TRUE(UiDriver::Click("HomeScreen/ButtonPlay"));
    // A click that finds its button hidden returns false, which proves that home is out of reach
    // and not just covered.
    EXPECT_FALSE(UiDriver::Click("HomeScreen/ButtonShop")) << "the hidden home screen takes no touches";
    ASSERT_TRUE(Shown(modes()));

    ASSERT_TRUE(UiDriver::Click("TopBar/BackButton"));

    EXPECT_FALSE(Shown(modes()));
    EXPECT_TRUE(Shown(home));
    EXPECT_FALSE(ObjectShown(home->objBackClick));
    EXPECT_FALSE(ObjectShown(home->objBgTitle));
    EXPECT_TRUE(ObjectShown(home->objProfile));
    EXPECT_EQ(TitleTerm(), "NULL");
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(PanelStackTest, BackShowsThePageBelowWithItsTitle) {
    // With a fighter picked, the story mode goes straight to the map; without one it would open
    // the fighter selection.
    hub->storyData.characterSelect = CharacterID::C_5Talvo;
    home->OpenSelectModePanel();
    modes()->SelectStory();
    ASSERT_TRUE(Shown(Find("StoryMapPanel")));

    home->BackClick();
    EXPECT_TRUE(Shown(modes()));
    EXPECT_EQ(TitleTerm(), "SELECTMODE");
    EXPECT_TRUE(ObjectShown(home->objBgTitle));
    EXPECT_TRUE(ObjectShown(home->objBackClick));
}

TEST_F(PanelStackTest, BackDoesNothingWhileTheSpinWheelTurns) {
    auto* spin = Panel<SpinController>("LuckySpinPanel");
    home->OpenSpinPanel();
    // The flag is set by hand to stand for a turning wheel. While it is true Back leaves both the
    // panel and the stack as they are.
    spin->isCanRotateSpin = true;

    home->BackClick();
    EXPECT_TRUE(Shown(spin));
    EXPECT_EQ(StackSize(), 2u);

    spin->isCanRotateSpin = false;
    home->BackClick();
    EXPECT_FALSE(Shown(spin));
    EXPECT_EQ(StackSize(), 1u);
}

// At wave 2 the bracket is still being played, so Back only closes it and the bracket stays
// running. At wave 4 it is decided: Back clears it, resets its header and opens the fighter
// selection.
TEST_F(PanelStackTest, BackFromADecidedBracketClearsItAndGoesOnToTheFighterSelection) {
    auto* bracket = Panel<TouramentController>("TouramentUIPanel");
    struct Case {
        int wave;
        bool cleared;
    };
    for (const Case c : {Case{2, false}, Case{4, true}}) {
        SCOPED_TRACE(c.wave);
        OpenFreshHome();
        // The panel belongs to the scene just loaded, so it has to be looked up again after each
        // fresh open.
        bracket = Panel<TouramentController>("TouramentUIPanel");
        hub->touramentData.isFirtClickGoTourament = true;
        hub->touramentData.wave = c.wave;
        // The player won every wave before this one.
        hub->touramentData.isWaveWin = {true, true, false, false, false};
        chooser->opened = 0;
        home->OpenSelectModePanel();
        modes()->SelectTournament();
        ASSERT_TRUE(Shown(bracket));
        // A term other than "FIGHT" is put in place first; otherwise a header reset could not be
        // told from no reset.
        bracket->lcPlay_Replay->SetTerm("REPLAY");

        home->BackClick();

        EXPECT_FALSE(Shown(bracket));
        EXPECT_EQ(hub->touramentData.isFirtClickGoTourament, !c.cleared);
        EXPECT_EQ(chooser->opened, c.cleared ? 1 : 0);
        EXPECT_EQ(bracket->lcPlay_Replay->Term(), c.cleared ? "FIGHT" : "REPLAY") << "the header reset";
    }
}

TEST_F(PanelStackTest, TheBackKeyAtTheHomeScreenOpensTheQuitPanelOnce) {
    engine::VirtualInput::TapBack();
    harness.Step(2);
    EXPECT_TRUE(Shown(home->panelQuitGame));
    EXPECT_EQ(StackSize(), 2u);

    // A second press with the quit panel open neither stacks it again nor closes it.
    engine::VirtualInput::TapBack();
    harness.Step(2);
    EXPECT_TRUE(Shown(home->panelQuitGame));
    EXPECT_EQ(StackSize(), 2u);

    // This Back closes the quit panel, so that the mode panel opens directly over home. The key
    // press that follows must leave those two in place.
    home->BackClick();
    home->OpenSelectModePanel();
    engine::VirtualInput::TapBack();
    harness.Step(2);
    EXPECT_FALSE(Shown(home->panelQuitGame)) << "only at the home screen";
    EXPECT_EQ(StackSize(), 2u);
}

TEST_F(PanelStackTest, ABackgroundLoadsOnOpeningOnlyOnceTheTutorialIsDone) {
    auto* shop = Find("ShopPanel");
    // The image and its asset name are supplied here, so the test does not depend on what the
    // scene gives the shop.
    shop->imgBg = engine::GameObject::Create("Bg", shop->transform)->AddComponent<engine::Image>();
    shop->bgAsset = "Bg/Shop";

    home->OpenShopPanel();
    // The same three frames are enough for the picture to load later on, so an empty sprite here
    // means that no load was started.
    harness.Step(3);
    EXPECT_EQ(shop->imgBg->sprite, "");

    // The shop is closed and opened again because the tutorial preference is checked on opening.
    // The scene does not have to be reloaded for it.
    home->BackClick();
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    home->OpenShopPanel();
    EXPECT_EQ(shop->imgBg->sprite, "") << "the picture loads asynchronously";
    harness.Step(3);
    EXPECT_EQ(shop->imgBg->sprite, "Bg/Shop");
}

TEST_F(PanelStackTest, ATouchMovesTheTouchEffectToThePointer) {
    // The effect takes the pointer's coordinates unchanged: x 3 and y 4 go in and come out.
    engine::VirtualInput::TapPointer({3, 4});
    harness.Step(2);
    const engine::Vector3 at = home->skeletonGraphic_Effect_Touch->transform->position();
    EXPECT_EQ(at.x, 3);
    EXPECT_EQ(at.y, 4);
}

}  // namespace
