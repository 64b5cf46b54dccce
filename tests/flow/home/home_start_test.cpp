/*
 * Drives the home scene through its opening frames and checks what the start-up code decides from
 * saved state: which panel reopens after a match, whether music and the pack banner run, and
 * whether the custom hero is locked, revealed or already owned. Tests write hub fields, match
 * flags and PlayerPrefs before the scene is loaded, because start-up reads them in its first
 * frames. Time then moves only through the harness, so a check made between two steps sees an
 * exact moment of an animation or a timer. Results are read from the home screen's fields, from
 * the panel stack and from the stored preferences.
 */
#include <string>

#include "core/hub/LoginToken.h"
#include "economy/shop/PackMainController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "modes/tutorial/TutorialHomeController.h"
#include "tests/flow/home/HomeFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::UiDriver;
using hometest::HomeTest;
using hometest::Shown;

// "Unlock" fires its effect at 0.3 s and unlocks at 0.6 s of its 1 s.
constexpr const char* kPlaceholder = R"({
  "animations": [
    {"name": "Unlock", "duration": 1.0,
     "events": [ {"time": 0.3, "name": "Effect"}, {"time": 0.6, "name": "Unlocked"} ]},
    {"name": "Idle1", "duration": 1.0}, {"name": "Idle2", "duration": 0.5},
    {"name": "Idle3", "duration": 0.5}, {"name": "Idle4", "duration": 0.5}
  ]
})";

// Adds access to the placeholder skeleton and to the custom hero's record, which the lock and
// reveal tests share.
class HomeStartTest : public HomeTest {
protected:
    // The skeleton data must go in after LoadScene, which creates the graphic, and before the
    // first Step, in which start-up looks for the "Unlock" animation. The ASSERT leaves only this
    // helper when it fails; the calling test goes on.
    void OpenHomeWithPlaceholder() {
        harness.LoadScene("HomeScene");
        home->skeletonDefaultCustom->SetSkeletonData(engine::SkeletonData::Parse(kPlaceholder, "placeholder"));
        harness.Step();
        ASSERT_EQ(ObjectPooling::MainMenu.get(), home);
    }
    // Reads track 0 and gives an empty string when nothing plays there, so callers can compare
    // names without a null check.
    std::string PlaceholderAnimation() const {
        auto entry = home->skeletonDefaultCustom->state().GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }
    // Looks the record up on each call instead of keeping a pointer, so a check after
    // LoadCollectionData sees the reloaded record.
    const ElementDataCharacter* CustomRecord() const {
        return hub->GetDataCollectElementById(static_cast<int>(CharacterID::Custom));
    }
};

TEST_F(HomeStartTest, TheFirstFrameRegistersClearsTheOpponentAndStacksTheHomeScreenAlone) {
    // Any value other than 0 will do here; it makes the reset in the first frame visible.
    hub->idNpcChoose = 12;
    OpenHome();

    EXPECT_EQ(hub->idNpcChoose, 0);
    ASSERT_EQ(StackSize(), 1u);
    EXPECT_TRUE(Shown(home));
    EXPECT_EQ(home->txtTitleTopPanel->Term(), "NULL");
    EXPECT_FALSE(ObjectShown(home->objBgTitle));
}

TEST_F(HomeStartTest, MenuMusicPlaysOnlyOnceTheTutorialIsDone) {
    // The clip is tested before its name is read, since a source may have no clip yet.
    auto musicIs = [this](const std::string& clip) {
        return sound->bgSound->isPlaying() && sound->bgSound->clip && sound->bgSound->clip->name == clip;
    };
    OpenHome();
    // Five frames give a late start the chance to show up, so the check does not pass merely
    // because it looked too early.
    harness.Step(5);
    EXPECT_FALSE(musicIs("mainMenuBGM"));

    // The preference is read at scene start, so the home screen has to be opened again for it to
    // count.
    PlayerPrefs::SetInt("Tutorial", 1);
    OpenHome();
    EXPECT_TRUE(harness.StepUntil([&] { return musicIs("mainMenuBGM"); }, 10));
}

// A mode reopens only when its own flag is set and it is also the mode just played: the story flag
// after a versus match leaves the home screen alone. The tournament has no flag here and depends
// on a running bracket instead.
TEST_F(HomeStartTest, AfterAMatchTheHomeScreenReopensThePlayedModeWhenItsFlagIsSet) {
    struct Case {
        const char* name;
        FightMode mode;
        // A pointer to member lets a row name the flag it sets; null means that the row sets none.
        bool ManagerFightMode::*flag;
        bool bracketRunning;
        std::string destination;  // empty: the home screen stays alone
    };
    const Case cases[] = {
        {"versus", FightMode::VersusMode, &ManagerFightMode::isVersusLoadPanel, false, "VersusScreen"},
        {"versus without its flag", FightMode::VersusMode, nullptr, false, ""},
        {"story", FightMode::StoryMode, &ManagerFightMode::isStoryLoadPanel, false, "StoryMapPanel"},
        {"story flag after versus", FightMode::VersusMode, &ManagerFightMode::isStoryLoadPanel, false, ""},
        {"tournament", FightMode::Tourament, nullptr, true, "TouramentUIPanel"},
        {"tournament without a bracket", FightMode::Tourament, nullptr, false, ""},
        {"pvp", FightMode::FakeAIReal, &ManagerFightMode::isPvpLoadPanel, false, "Ranking"},
        {"boss hunt", FightMode::BossHun, &ManagerFightMode::isBossHunLoadPanel, false, "BossHuntPanel"},
        {"survival", FightMode::Survival, &ManagerFightMode::isSurvivalLoadPanel, false, "ChooseFighter"},
    };
    // These values meet the conditions of the destinations in advance. With no story or boss hunt
    // pick those modes would lead to the fighter selection, and PvP needs a story index above 35
    // and a login token.
    hub->storyData.characterSelect = CharacterID::C_5Talvo;
    hub->storyData.maxIndexOpen = 40;
    hub->UserEmpty.characterIdBossHun = CharacterID::C_5Talvo;
    engine::CredentialStore::Write(LoginToken::kKey, "token");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening a mode does not clear its flag, as the check at the end of the loop shows, so
        // the flags of the previous row must be cleared by hand.
        match->isVersusLoadPanel = match->isStoryLoadPanel = match->isPvpLoadPanel = false;
        match->isBossHunLoadPanel = match->isSurvivalLoadPanel = false;
        match->fightMode = c.mode;
        if (c.flag) match->*c.flag = true;
        hub->touramentData.isFirtClickGoTourament = c.bracketRunning;

        OpenHome();

        if (c.destination.empty()) {
            EXPECT_EQ(StackSize(), 1u);
            continue;
        }
        EXPECT_TRUE(Shown(Panel<PanelBase>(c.destination)));
        ASSERT_EQ(StackSize(), 3u) << "home, the mode panel, the mode's panel";
        // Index 0 is the home screen, so the mode panel sits between it and the destination, as if
        // the player had walked there.
        EXPECT_EQ(home->stackCanvasGroup[1].ObjectName(), "SelectModeUI");
        if (c.flag) {
            EXPECT_TRUE(match->*c.flag) << "the flag is left for the result screens";
        }
    }
}

// The reveal runs over the 1 s "Unlock" animation and is sampled at 0.45 s, 0.75 s and 1.25 s:
// before the unlock event at 0.6 s, between the event and the end, and after the end. A second
// visit must then show the hero with no reveal.
TEST_F(HomeStartTest, TheCustomHeroIsRevealedOnTheFirstVisitPastLevelSeventeenOnly) {
    // 18 is the lowest index that reveals the hero; 17 still locks him, as a later test checks.
    hub->storyData.maxIndexOpen = 18;
    hub->GetDataCollectElementById(static_cast<int>(CharacterID::Custom))->unlockType = UnlockType::UnlockByCampaign;
    PlayerPrefs::SetInt("CustomUnlock1", 1);
    OpenHomeWithPlaceholder();

    EXPECT_EQ(CustomRecord()->unlockType, UnlockType::None);
    // The record in memory is locked again before the reload, so finding None afterwards proves
    // that the value came from the saved data.
    hub->GetDataCollectElementById(static_cast<int>(CharacterID::Custom))->unlockType = UnlockType::UnlockByCampaign;
    hub->LoadCollectionData();
    EXPECT_EQ(CustomRecord()->unlockType, UnlockType::None) << "the owned record was saved";
    EXPECT_TRUE(ObjectShown(home->panelLockCustom));
    EXPECT_FALSE(ObjectShown(home->objLockCustom));
    EXPECT_FALSE(home->skeletonPlayer->gameObject->activeSelf());
    EXPECT_EQ(PlaceholderAnimation(), "Unlock");

    // At 0.45 s the effect event at 0.3 s has passed but the unlock event at 0.6 s has not.
    harness.StepSeconds(0.45);
    EXPECT_FALSE(home->skeletonPlayer->gameObject->activeSelf()) << "shown only at the unlock event";
    // 0.45 + 0.3 = 0.75 s, past the unlock event but short of the animation's end at 1 s.
    harness.StepSeconds(0.3);
    EXPECT_TRUE(home->skeletonPlayer->gameObject->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockCustomHero"), 1);
    EXPECT_TRUE(ObjectShown(home->panelLockCustom)) << "the overlay stays until the animation ends";
    EXPECT_FALSE(ObjectShown(home->tutorialHome->objClickCustom));

    // The total is now 1.25 s, so the animation has ended, the overlay closes and the hint may
    // appear.
    harness.StepSeconds(0.5);
    EXPECT_FALSE(ObjectShown(home->panelLockCustom));
    EXPECT_TRUE(ObjectShown(home->tutorialHome->objClickCustom)) << "the hint points at the button";

    // UnlockCustomHero is stored by now, so this visit goes straight to the hero's own skeleton
    // and leaves the placeholder inactive.
    OpenHomeWithPlaceholder();
    EXPECT_FALSE(ObjectShown(home->panelLockCustom));
    EXPECT_FALSE(home->skeletonDefaultCustom->gameObject->activeSelf());
    EXPECT_TRUE(home->skeletonPlayer->gameObject->activeSelf());
    // Two seconds would be enough for a whole second reveal to finish and raise the hint.
    harness.StepSeconds(2);
    EXPECT_FALSE(ObjectShown(home->tutorialHome->objClickCustom)) << "no second reveal";
}

// With no "Unlock" animation there is no event to wait for, so the unlock has to happen in the
// first frame or the hero would stay hidden behind the overlay.
TEST_F(HomeStartTest, ARevealWithoutItsAnimationUnlocksAtOnce) {
    hub->storyData.maxIndexOpen = 30;
    // The capture starts before the scene loads so that it holds whatever the first frame logs.
    enginetest::LogCapture log;
    harness.LoadScene("HomeScene");
    home->skeletonDefaultCustom->SetSkeletonData(
        engine::SkeletonData::Parse(R"({"animations": [{"name": "Idle1", "duration": 1}]})", "no unlock"));
    harness.Step();
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockCustomHero"), 1);
    EXPECT_TRUE(home->skeletonPlayer->gameObject->activeSelf());
    EXPECT_FALSE(ObjectShown(home->panelLockCustom));
    EXPECT_TRUE(log.Contains("Custom hero reveal: no \"Unlock\" animation"));
}

TEST_F(HomeStartTest, BeforeLevelEighteenTheCustomHeroIsLockedAndThePlaceholderIdles) {
    hub->storyData.maxIndexOpen = 17;
    OpenHomeWithPlaceholder();

    EXPECT_TRUE(ObjectShown(home->objLockCustom));
    EXPECT_FALSE(home->skeletonPlayer->gameObject->activeSelf());
    EXPECT_EQ(PlaceholderAnimation(), "Idle1");
    // Idle1 gives way to one of three variants. Which one is not fixed, so the test accepts any of
    // them and then waits for Idle1 to return.
    EXPECT_TRUE(harness.StepUntil([&] { return PlaceholderAnimation() != "Idle1"; }, 60 * 8));
    const std::string variant = PlaceholderAnimation();
    EXPECT_TRUE(variant == "Idle2" || variant == "Idle3" || variant == "Idle4") << variant;
    EXPECT_TRUE(harness.StepUntil([&] { return PlaceholderAnimation() == "Idle1"; }, 60)) << "the cycle starts again";
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockCustomHero"));
}

// The banner's choice is made predictable by leaving one pack unbought. Entry 6 then supplies the
// enum value, the title term ("Sidekick" becomes "SidekickPack"), the sale text and the picture
// "PackMain/6".
TEST_F(HomeStartTest, ThePackBannerShowsAnUnboughtPackEveryThirtySecondsUntilNoneIsLeft) {
    PlayerPrefs::SetInt("Tutorial", 1);
    // This must be a reference: the purchases made further down have to reach the hub's own list.
    auto& catalogue = hub->iapData.listIapElement;
    ASSERT_GE(catalogue.size(), 12u);
    for (IapElement& pack : catalogue) pack.isBought = true;
    catalogue[6].isBought = false;
    catalogue[6].strNamePack = "Sidekick";
    catalogue[6].strSale = "50%";
    OpenHome();

    ASSERT_TRUE(home->iapCache.has_value());
    EXPECT_EQ(home->iapCache->iapEnum, IapEnum::SidekickPack);
    EXPECT_EQ(home->txtNamePack->Term(), "SidekickPack");
    EXPECT_EQ(home->paramSalePack->GetParameterValue("saleValue"), "50%");
    // The picture is not expected at once; a few frames are allowed for it to load.
    harness.Step(3);
    EXPECT_EQ(home->imgPackMain->sprite, "PackMain/6");

    ASSERT_TRUE(UiDriver::Click("HomeScreen/PackMain"));
    auto* offer = Panel<PackMainController>("PackMainPanel");
    ASSERT_TRUE(offer->iapCache.has_value());
    EXPECT_EQ(offer->iapCache->iapEnum, IapEnum::SidekickPack);
    EXPECT_EQ(home->m_PositionIap, PositionIap::Home);

    // Buying the pack only changes the catalogue. The banner keeps its cached pack until the next
    // refresh: 29 s is too early, 29 + 1.5 = 30.5 s is past it.
    catalogue[6].isBought = true;
    harness.StepSeconds(29);
    EXPECT_TRUE(home->iapCache.has_value()) << "not refreshed before 30 s";
    harness.StepSeconds(1.5);
    EXPECT_FALSE(home->iapCache.has_value());
    EXPECT_FALSE(home->objPackMain->activeSelf());
    EXPECT_FALSE(home->IsPackRepeating());

    // A pack becomes available again, but the repeat has already stopped. 61 s would cover two
    // more refreshes if it were still running.
    catalogue[7].isBought = false;
    harness.StepSeconds(61);
    EXPECT_FALSE(home->iapCache.has_value()) << "the banner is not refreshed any more";
}

TEST_F(HomeStartTest, NoPackBannerBeforeTheTutorialIsDone) {
    OpenHome();
    // 31 s is longer than one refresh period, so neither the start nor a first repeat may have set
    // a pack.
    harness.StepSeconds(31);
    EXPECT_FALSE(home->iapCache.has_value());
    EXPECT_FALSE(home->IsPackRepeating());
}

TEST_F(HomeStartTest, BoughtAdRemovalGreysTheRemoveAdsButton) {
    hub->UserEmpty.removeAds = true;
    OpenHome();
    for (engine::Image* image : home->imgNoAds) EXPECT_EQ(image->material, MainMenuCanvas::kMaterialGray);
    EXPECT_FALSE(home->btnRemoveAds->interactable);
    // The click is refused because the button is not interactable, not merely greyed.
    EXPECT_FALSE(UiDriver::Click("HomeScreen/ButtonRemoveAds"));
}

}  // namespace
