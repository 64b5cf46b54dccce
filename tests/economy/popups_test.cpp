/*
 * Checks the unlock celebration, the not-enough-money popup, the rating popup and the remove-ads
 * popup, all on the home scene. The tests act through the popups' own methods and clicks by
 * control path, then read the visible state, the stored preferences and the links requested from
 * the system. Timed reveals are checked by stepping the clock to moments just before and after
 * each change. What must survive is reloaded or read from storage.
 */
#include <string>
#include <vector>

#include "economy/customhero/CustomHeroPanel.h"
#include "economy/popups/PopupRemoveAds.h"
#include "economy/shop/ShopUIController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/OS.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {
namespace {

// Searches the whole history, so a clip played earlier in the test counts as well.
bool Played(const std::string& clip) {
    for (const auto& played : engine::AudioSource::History()) {
        if (played.clip == clip) return true;
    }
    return false;
}

TEST_F(EconomyTest, TheCelebrationUnlocksAndSavesARosterFighterAndRevealsIt) {
    OpenHome();
    ASSERT_EQ(hub->GetDataCollectElementById(4)->unlockType, UnlockType::UnlockCoin);
    PopupUnlockCharacter* popup = celebration();
    // SetData unlocks the fighter, saves it and fills in the name; OpenPanel further down only
    // plays the reveal. The unlock therefore holds even if the reveal is never seen.
    popup->SetData(4);
    EXPECT_EQ(hub->GetDataCollectElementById(4)->unlockType, UnlockType::None);
    EXPECT_EQ(popup->txtNameCharacter->Term(), "UNLOCKNEWCHARACTER");
    EXPECT_EQ(popup->lcName->GetParameterValue("HERONAME"), hub->dataCharacter.GetPrivateData(4)->strName);
    // Without this the comparison above would also pass if both names were empty.
    EXPECT_FALSE(popup->lcName->GetParameterValue("HERONAME").empty());
    hub->LoadCollectionData();
    EXPECT_EQ(hub->GetDataCollectElementById(4)->unlockType, UnlockType::None) << "saved";

    popup->OpenPanel(0, true);
    EXPECT_FALSE(popup->m_skeletonGraphic->gameObject->activeSelf());
    EXPECT_TRUE(Played("sound_unlock_character"));
    // The waits add up from the opening to 1.6, 1.8, 2.7 and 3.4 s, each about 0.1 s from a
    // change, so a noticeable shift in the reveal's timing fails the test.
    harness.StepSeconds(1.6);
    EXPECT_FALSE(popup->imgWhite->gameObject->activeSelf());
    harness.StepSeconds(0.2);  // 1.8 s
    EXPECT_TRUE(popup->imgWhite->gameObject->activeSelf()) << "the flash at 1.7 s";
    EXPECT_EQ(popup->canvasGroup_Group_Appear->alpha, 0);
    harness.StepSeconds(0.9);  // 2.7 s
    EXPECT_EQ(popup->canvasGroup_Group_Appear->alpha, 1) << "the name faded in by about 2.6 s";
    EXPECT_FALSE(popup->m_skeletonGraphic->gameObject->activeSelf());
    harness.StepSeconds(0.7);  // 3.4 s
    EXPECT_TRUE(popup->m_skeletonGraphic->gameObject->activeSelf()) << "the fighter shown at about 3.3 s";
    EXPECT_FALSE(popup->imgWhite->gameObject->activeSelf());

    ASSERT_TRUE(engine::UiDriver::Click("PopupUnlockCharacter/Button_Confirm_Stop_Particle"));
    EXPECT_FALSE(Shown(popup));
    // Closing must also end the running reveal, or it would go on changing a closed popup.
    EXPECT_FALSE(popup->m_coroutine);
}

TEST_F(EconomyTest, AReopenedCelebrationRevealsAfresh) {
    OpenHome();
    PopupUnlockCharacter* popup = celebration();
    popup->SetData(4);
    popup->OpenPanel(0, true);
    harness.StepSeconds(1.75);  // the first flash is on
    ASSERT_TRUE(popup->imgWhite->gameObject->activeSelf());
    // Reopened 1.75 s into the first reveal, while its flash is on; the flash must go out at once.
    popup->OpenPanel(0, true);
    EXPECT_FALSE(popup->imgWhite->gameObject->activeSelf());
    // The first reveal would now be at 1.75 + 1.6 = 3.35 s, past the 3.3 s at which it shows the
    // fighter, while the new one is at 1.6 s, before its flash at 1.7 s. A fighter visible here
    // would come from the old reveal.
    harness.StepSeconds(1.6);  // past the end of the first reveal's flash, before the new one
    EXPECT_FALSE(popup->m_skeletonGraphic->gameObject->activeSelf()) << "the earlier flash shows nothing";
    EXPECT_FALSE(popup->imgWhite->gameObject->activeSelf());
    // 3.4 s into the second reveal, so its own fighter is due.
    harness.StepSeconds(1.8);
    EXPECT_TRUE(popup->m_skeletonGraphic->gameObject->activeSelf());
}

TEST_F(EconomyTest, TheCelebrationUnlocksOnlyTheCustomClassesItKnows) {
    OpenHome();
    ASSERT_EQ(hub->GetDataCollectElementById(194)->unlockType, UnlockType::UnlockAds);
    ASSERT_TRUE(home->customHeroPanel->objLockClass[2]->activeSelf());
    celebration()->SetData(194);
    EXPECT_EQ(celebration()->lcName->GetParameterValue("HERONAME"), "Pirate Class");
    EXPECT_EQ(hub->GetDataCollectElementById(194)->unlockType, UnlockType::None);
    // Looks at the raw saved text, so the unlock is known to have reached storage and not just the
    // record in memory.
    EXPECT_NE(engine::PlayerPrefs::GetString("CustomData").find("\"unlockType\":0"), std::string::npos);
    EXPECT_FALSE(home->customHeroPanel->objLockClass[2]->activeSelf()) << "the custom hero panel is told";

    // A campaign opponent is no custom class: its shared fallback record stays as it was.
    enginetest::LogCapture log;
    // Taken before the call: ids without a record share this fallback, so unlocking it for one
    // would unlock it for the others. Both saved texts are kept too, to show that nothing is
    // written.
    const UnlockType fallback = hub->GetDataCollectElementById(205)->unlockType;
    const std::string collection = engine::PlayerPrefs::GetString("Collection");
    const std::string custom = engine::PlayerPrefs::GetString("CustomData");
    celebration()->SetData(205);
    EXPECT_EQ(hub->GetDataCollectElementById(205)->unlockType, fallback);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Collection"), collection);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CustomData"), custom);
    EXPECT_TRUE(log.Contains("neither a roster fighter nor a custom class"));
}

TEST_F(EconomyTest, TheNotEnoughPopupOffersItsCurrencysVideoAndShopTab) {
    // Gold and gems are running totals after each case, not gains. From 100 gold and 2 gems, the
    // gem video adds 5 for 7 gems, and the two coin videos add 320 each for 420 and then 740 gold.
    // The order of the cases therefore matters.
    struct Case {
        UnlockType type;
        const char* term;
        const char* bonus;
        float gold;
        float gems;
        int shopTab;  // the shop's page after the shop button; 0 when it stays as it was
    };
    OpenHome();
    hub->UserEmpty.golds = 100;
    hub->UserEmpty.gems = 2;
    const std::vector<Case> cases = {
        {UnlockType::UnlockGems, "NOTENOUGHGEM", "5 <sprite=1>", 100, 7, 2},
        {UnlockType::UnlockCoin, "NOTENOUGHCOIN", "320 <sprite=0>", 420, 7, 1},
        {UnlockType::UnlockAds, "NOTENOUGHCOIN", "320 <sprite=0>", 740, 7, 0},
    };
    PopupNotEnoughMoney* popup = notEnough();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Back to page 0 first, so that a page change is due to this case; the ads case expects to
        // stay there.
        ShopUIController::THIS->ChangeTabShop(0);
        popup->SetText(c.type);
        popup->OpenPanel(1, true);
        EXPECT_EQ(popup->txtNotif->Term(), c.term);
        EXPECT_EQ(popup->txtWatchAdsBonus->text, c.bonus);
        ASSERT_TRUE(engine::UiDriver::Click("PopupNotEnoughMoney/ShowAdGetResource"));
        // The video pays only when it ends, so the test steps until both totals match before going
        // to the shop.
        ASSERT_TRUE(harness.StepUntil(
            [this, &c] { return hub->UserEmpty.golds == c.gold && hub->UserEmpty.gems == c.gems; }, 600));
        ASSERT_TRUE(engine::UiDriver::Click("PopupNotEnoughMoney/Button_Shop"));
        EXPECT_EQ(ShopUIController::THIS->currentCgShopOpen, c.shopTab);
        EXPECT_FLOAT_EQ(StoredPlayer().golds, c.gold);
    }
}

// Each test starts with the home screen up and the rating popup freshly opened, with no star
// chosen.
class RatingTest : public EconomyTest {
protected:
    void SetUp() override {
        OpenHome();
        ads->popupRate->OpenPanel();
    }
    static bool Click(const std::string& control) { return engine::UiDriver::Click("PopupRate/" + control); }
    // Returns an empty text when no link was requested, so a missing link fails the comparison and
    // back() is not called on an empty list.
    static std::string LastLink() {
        return engine::OS::RequestedURLs().empty() ? "" : engine::OS::RequestedURLs().back();
    }
    std::vector<std::string> Stars() const {
        std::vector<std::string> sprites;
        for (const engine::Image* star : ads->popupRate->imgStar) sprites.push_back(star->sprite);
        return sprites;
    }
};

TEST_F(RatingTest, FewerThanFiveStarsStoreTheAnswerAtOnceAndSendTheFeedbackMail) {
    PopupRate* popup = ads->popupRate;
    EXPECT_EQ(popup->txtInfor->Term(), "RATEGOOD");
    EXPECT_FALSE(popup->btnRate->interactable);
    // Stars are numbered from 0: Star1 is the second star and lights two, and Star4 is the fifth
    // and lights all.
    ASSERT_TRUE(Click("Star1"));
    EXPECT_EQ(popup->txtInfor->Term(), "RATEBAD");
    // A low rating is stored as soon as the star is clicked, before the rate button is used.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("RateUs"));
    EXPECT_TRUE(popup->btnRate->interactable);
    const std::vector<std::string> two = {"Rate/StarOn", "Rate/StarOn", "Rate/StarOff", "Rate/StarOff",
                                          "Rate/StarOffHighlight"};
    EXPECT_EQ(Stars(), two);
    ASSERT_TRUE(Click("Star4"));  // ignored: a star was chosen already
    EXPECT_FALSE(popup->isGreateUser);
    EXPECT_EQ(Stars(), two);

    ASSERT_TRUE(Click("RateUs"));
    EXPECT_FALSE(popup->cgThis->blocksRaycasts);
    EXPECT_EQ(LastLink(), "mailto:rating@example.com?subject=Feedback%20Ferrowind-Version%20" +
                              engine::OS::ApplicationVersion() +
                              "&body=Please%20send%20us%20your%20feedback%20to%20make%20game%20better%21");
    // Asks for the automatic prompt many times over; the stored answer must keep it closed.
    for (int i = 0; i < 15; ++i) ads->ShowRateUs();
    EXPECT_FALSE(popup->cgThis->blocksRaycasts) << "the automatic prompt has stopped";
}

TEST_F(RatingTest, FiveStarsAreStoredOnlyWhenTheRateButtonOpensTheStorePage) {
    PopupRate* popup = ads->popupRate;
    ASSERT_TRUE(Click("Star4"));
    EXPECT_TRUE(popup->isGreateUser);
    EXPECT_EQ(Stars(), std::vector<std::string>(5, "Rate/StarOn"));
    // Five stars alone store nothing, so a player who closes the popup now can still be asked
    // again.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RateUs"));
    ASSERT_TRUE(Click("ClosePanel"));
    EXPECT_FALSE(popup->cgThis->blocksRaycasts);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RateUs")) << "closing leaves the automatic prompt on";
    // Closing puts the stars back to unlit, with the highlighted sprite on the last one.
    EXPECT_EQ(Stars().back(), "Rate/StarOffHighlight");

    popup->OpenPanel();
    ASSERT_TRUE(Click("Star4"));  // a new opening can be rated again
    // Only now is the answer stored, together with the request for the store page.
    ASSERT_TRUE(Click("RateUs"));
    EXPECT_EQ(LastLink(), "https://play.example.com/store/apps/details?id=" + engine::OS::ApplicationIdentifier());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("RateUs"));
}

TEST_F(EconomyTest, TheRemoveAdsButtonOpensItsPopupWhichTellsWhetherTheDeviceIsOnline) {
    OpenHome();
    ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonRemoveAds"));
    // The home screen keeps the popup under a more general type, and HasInternet needs the
    // concrete one.
    auto* popup = dynamic_cast<PopupRemoveAds*>(home->popupRemoveAds);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup));
    EXPECT_TRUE(popup->HasInternet());
    // Capturing starts after the online check, so the logged error belongs to the offline one. The
    // popup stays open meanwhile: HasInternet tests the connection at each call, not once at
    // opening.
    enginetest::LogCapture log;
    engine::Network::SetReachable(false);
    EXPECT_FALSE(popup->HasInternet());
    EXPECT_TRUE(log.Contains("Error. Check internet connection!"));
    ASSERT_TRUE(engine::UiDriver::Click("PopupRemoveAds/ButtonClose"));
    EXPECT_FALSE(Shown(popup));
}

}  // namespace
}  // namespace economytest
