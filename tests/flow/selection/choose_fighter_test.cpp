/*
 * Checks the fighter choice screen from the card and its unlock button through to the Go button. A
 * tap shows a fighter on the card, and only an owned one is written to the pick slot, which
 * differs by fight mode. Go then starts the fight, opens the next page or reports a changed hero.
 * The tests call the screen's methods directly, except for one that clicks by path, and read the
 * results from the hub, the labels, the saved keys and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "flow/selection/PopupConfirm.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "tests/flow/selection/SelectionFixture.h"

namespace selectiontest {
namespace {

using ChooseFighter = UICanvas::ChooseFighter::ScrollController;

// A page that Go opens; counts its openings.
class CountingPanel : public PanelBase {
public:
    int opened = 0;
    // The base method is not called, so counting is all that an opening does here.
    void OpenPanel(int, bool) override { ++opened; }
};

class ChooseFighterTest : public SelectionTest {
protected:
    ChooseFighter* screen = nullptr;

    // The story level is 18, from which the custom hero has a cell, so all 20 records can be
    // tapped by id as long as their row is live.
    void BuildWith(FightMode mode, std::vector<ElementDataCharacter> locked = {}) {
        Build(Collection(20, locked), 18, mode);
        screen = panels.chooseFighter;
    }
    // Works through the live cell, as a player would. A failed assertion leaves only this helper,
    // so the calling test still runs on after it.
    void Tap(int id) {
        auto* cell = screen->FindCell(id);
        ASSERT_NE(cell, nullptr) << "no live cell for " << id;
        cell->OnSelectChar();
    }
};

// The scene is rebuilt for each case, so no label or button state carries over from one unlock
// type to the next.
TEST_F(ChooseFighterTest, UnlockButtonReadsByUnlockType) {
    struct Case {
        UnlockType type;
        std::string term;
        bool interactable;
        std::vector<std::pair<std::string, std::string>> params;
    };
    // The value 500 appears as a price for coins and gems but as the number of videos needed for
    // ads. The icon parameter is 0 for coins and 1 for gems.
    const std::vector<Case> cases = {
        {UnlockType::None, "Unlocked", false, {}},
        {UnlockType::UnlockCoin, "UnlockResources", true, {{"valueResource", "500"}, {"iconResource", "0"}}},
        {UnlockType::UnlockGems, "UnlockResources", true, {{"valueResource", "500"}, {"iconResource", "1"}}},
        {UnlockType::UnlockAds, "UnlockByAds", true, {{"current", "1"}, {"value", "500"}}},
        {UnlockType::UnlockBySpin, "UnlockBySpin", true, {}},
        {UnlockType::UnlockByDailyReward, "UnlockByDailyReward", true, {}},
        {UnlockType::UnlockByCampaign, "UnlockByCampaign", true, {}},
        {UnlockType::UnlockIap, "Unlocked", true, {}},  // leaves the term of the fighter shown before
    };
    for (const Case& c : cases) {
        ElementDataCharacter record = Record(7, c.type, 500);
        record.numberWatchedAds = 1;
        BuildWith(FightMode::StoryMode, {record});
        // The owned fighter leaves the term "Unlocked" and a disabled button behind. The store
        // purchase case relies on this: its term stays as it was while its button becomes enabled.
        screen->SetupInforChar(2);  // an owned fighter first
        screen->SetupInforChar(7);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(screen->unlock.lcUnlock->Term(), c.term);
        EXPECT_EQ(screen->unlock.btnPrice->interactable, c.interactable);
        for (const auto& [name, value] : c.params) EXPECT_EQ(Param(screen->unlock.lcParamUnlock, name), value);
    }
}

// Tests both sides of the limit for a price of 500: a balance of 499 leads to the popup about
// missing money, and exactly 500 is enough.
TEST_F(ChooseFighterTest, PressingCoinUnlockChecksTheBalance) {
    BuildWith(FightMode::StoryMode, {Record(7, UnlockType::UnlockCoin, 500)});
    screen->SetupInforChar(7);
    hub->UserEmpty.golds = 499;
    screen->ButtonPrice();
    EXPECT_EQ(screen->m_PopupNotEnoughMoney->txtNotif->Term(), "NOTENOUGHCOIN");
    // The confirm popup keeps the record it was last given, so a cached name other than 7 shows
    // that it was not asked about this fighter.
    EXPECT_NE(screen->m_PopupConfirm->cacheElement.name, static_cast<CharacterID>(7));

    // Enough gold only hands the record to the confirm popup. The payment belongs to that popup's
    // ConfirmUnlock.
    hub->UserEmpty.golds = 500;
    screen->ButtonPrice();
    EXPECT_EQ(screen->m_PopupConfirm->cacheElement.name, static_cast<CharacterID>(7));
}

// The requirement is 3 videos, so the count goes 1, 2, 3 and the record becomes owned on the third
// call.
TEST_F(ChooseFighterTest, AdUnlockCountsEvenOnceNoLongerFullyShownAndUnlocksAtTheRequirement) {
    BuildWith(FightMode::StoryMode, {Record(7, UnlockType::UnlockAds, 3)});
    screen->SetupInforChar(7);
    PopupUnlockCharacter* celebration = screen->m_PopupUnlockCharacter;

    // The ads controller calls only the screen that asked for the video, so a video watched
    // while its screen fades counts.
    screen->cgThis->alpha = 0.999f;
    screen->WatchAdsUnlock();
    EXPECT_EQ(hub->GetDataCollectElementById(7)->numberWatchedAds, 1);

    screen->cgThis->alpha = 1;
    screen->WatchAdsUnlock();
    EXPECT_EQ(hub->GetDataCollectElementById(7)->numberWatchedAds, 2);
    EXPECT_EQ(hub->GetDataCollectElementById(7)->unlockType, UnlockType::UnlockAds);
    EXPECT_EQ(Param(screen->unlock.lcParamUnlock, "current"), "2");
    // The celebration popup's cached id is still 0 after two videos, which shows that it has not
    // been given the fighter early.
    EXPECT_EQ(celebration->cacheIdCharacter, 0);

    screen->WatchAdsUnlock();
    EXPECT_EQ(hub->GetDataCollectElementById(7)->unlockType, UnlockType::None);
    EXPECT_EQ(celebration->cacheIdCharacter, 7);
    EXPECT_FALSE(engine::PlayerPrefs::GetString("Collection").empty()) << "the collection is saved";
}

// In story mode the pick slot is storyData.characterSelect. It starts at 3 so that an unwanted
// write of 7 would be seen.
TEST_F(ChooseFighterTest, OnlyAnOwnedFighterIsWrittenToThePickSlot) {
    BuildWith(FightMode::StoryMode, {Record(7, UnlockType::UnlockCoin, 500)});
    hub->storyData.characterSelect = static_cast<CharacterID>(3);
    screen->FirstOpenPanel();
    EXPECT_FALSE(screen->objBtnNotFight->activeSelf());

    Tap(7);
    EXPECT_EQ(hub->storyData.characterSelect, static_cast<CharacterID>(3)) << "a locked fighter is only shown";
    EXPECT_EQ(Param(screen->card.lcName), "Fighter7");
    EXPECT_TRUE(screen->objBtnNotFight->activeSelf()) << "Go is covered";

    // Record 7 is still locked at this point, so the call must leave the slot at 3, whatever its
    // caller says was bought.
    screen->CLickWhenBuy(7);
    EXPECT_EQ(hub->storyData.characterSelect, static_cast<CharacterID>(3)) << "nor after an unlock elsewhere";

    Tap(4);
    EXPECT_EQ(hub->storyData.characterSelect, static_cast<CharacterID>(4));
    EXPECT_FALSE(screen->objBtnNotFight->activeSelf());
    // Only the two taps play the click; the call to CLickWhenBuy adds none.
    EXPECT_EQ(ClicksPlayed(), 2u);
}

// In survival mode the slot is characterIdSurvival. The record must be set to owned before
// UnlockNewCharacter runs, which then picks the fighter that the last tap left on the card.
TEST_F(ChooseFighterTest, UnlockElsewherePicksTheFighterOnTheCard) {
    BuildWith(FightMode::Survival, {Record(7, UnlockType::UnlockCoin, 500)});
    hub->UserEmpty.characterIdSurvival = static_cast<CharacterID>(3);
    screen->FirstOpenPanel();
    Tap(7);
    hub->GetDataCollectElementById(7)->unlockType = UnlockType::None;
    screen->UnlockNewCharacter();
    EXPECT_EQ(hub->UserEmpty.characterIdSurvival, static_cast<CharacterID>(7));
    EXPECT_FALSE(screen->objBtnNotFight->activeSelf());
}

// Goes through UiDriver paths instead of direct calls, so it also covers whether a click can reach
// its target. The screen has to be shown first.
TEST_F(ChooseFighterTest, TheRunnerPicksAnOwnedFighterAndGoes) {
    BuildWith(FightMode::Training, {Record(7, UnlockType::UnlockCoin, 500)});
    Show(screen);
    screen->FirstOpenPanel();
    ASSERT_TRUE(engine::UiDriver::Click("ChooseFighter/Grid/Cell 0 to 8/Fighter7"));
    EXPECT_FALSE(engine::UiDriver::Click("ChooseFighter/ButtonGo")) << "Go is covered for a locked fighter";

    ASSERT_TRUE(engine::UiDriver::Click("ChooseFighter/Grid/Cell 0 to 8/Fighter5"));
    // The capture starts after the cell clicks and just before Go, so the scene name it finds
    // comes from pressing Go.
    enginetest::LogCapture log;
    EXPECT_TRUE(engine::UiDriver::Click("ChooseFighter/ButtonGo"));
    EXPECT_TRUE(log.Contains("\"GamePlay\""));
    EXPECT_EQ(hub->UserEmpty.characterSelect, static_cast<CharacterID>(5));
}

// Training keeps the player's pick in UserEmpty.characterSelect, and a tap also sets the opponent
// back to 0, whether or not the tapped fighter is owned.
TEST_F(ChooseFighterTest, TrainingTapResetsTheOpponentPick) {
    BuildWith(FightMode::Training, {Record(7, UnlockType::UnlockCoin, 500)});
    screen->FirstOpenPanel();
    hub->idNpcChoose = 9;
    Tap(5);
    EXPECT_EQ(hub->UserEmpty.characterSelect, static_cast<CharacterID>(5));
    EXPECT_EQ(hub->idNpcChoose, 0);

    // The opponent is set to 9 again because the first tap already cleared it; otherwise the
    // second check would pass without a reset.
    hub->idNpcChoose = 9;
    Tap(7);
    EXPECT_EQ(hub->UserEmpty.characterSelect, static_cast<CharacterID>(5));
    EXPECT_EQ(hub->idNpcChoose, 0);
}

// The story slot is read after the screen opens, so the comparison covers the tap alone. The
// training slot must still be None.
TEST_F(ChooseFighterTest, VersusModeWritesNoSlot) {
    BuildWith(FightMode::VersusMode);
    screen->FirstOpenPanel();
    const CharacterID before = hub->storyData.characterSelect;
    Tap(5);
    EXPECT_EQ(hub->storyData.characterSelect, before);
    EXPECT_EQ(hub->UserEmpty.characterSelect, CharacterID::None);
}

// Puts counting pages behind Go, so a test can tell which page was opened and how often without
// building the real ones.
class ChooseFighterGoTest : public ChooseFighterTest {
protected:
    CountingPanel* storyMap = nullptr;
    CountingPanel* bossHun = nullptr;
    CountingPanel* tourament = nullptr;

    // The pages are replaced after the build, which makes the screen, and before the screen opens
    // for the mode under test.
    void Open(FightMode mode) {
        BuildWith(mode);
        storyMap = engine::GameObject::Create("StoryMap")->AddComponent<CountingPanel>();
        bossHun = engine::GameObject::Create("BossHun")->AddComponent<CountingPanel>();
        tourament = engine::GameObject::Create("Tourament")->AddComponent<CountingPanel>();
        screen->panelStoryMap = storyMap;
        screen->panelBossHun = bossHun;
        screen->touramentPanel = tourament;
        screen->FirstOpenPanel();
    }
};

// Both modes go straight to the fight scene, so none of the three pages may open.
TEST_F(ChooseFighterGoTest, TrainingAndSurvivalStartTheFightWithoutSaving) {
    for (FightMode mode : {FightMode::Training, FightMode::Survival}) {
        Open(mode);
        // Building or opening may have written the key, so it is removed here; a key found after
        // Go would have been written by Go.
        engine::PlayerPrefs::DeleteKey("UserEmpty");
        enginetest::LogCapture log;
        screen->ButtonGo();
        EXPECT_TRUE(log.Contains("\"GamePlay\"")) << "the scene switch was asked for";
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserEmpty"));
        EXPECT_EQ(storyMap->opened + bossHun->opened + tourament->opened, 0);
    }
}

// The first Go saves and opens the map. With the change flag set, Go passes the picked id to the
// listeners instead and clears the flag, so the map count stays at 1.
TEST_F(ChooseFighterGoTest, StoryOpensTheMapOrReportsTheChangedHero) {
    Open(FightMode::StoryMode);
    screen->ButtonGo();
    EXPECT_EQ(storyMap->opened, 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("StoryData"));

    std::vector<int> reported;
    ChooseFighter::onChangeCharacterStory.AddListener([&](int id) { reported.push_back(id); });
    hub->storyData.characterSelect = static_cast<CharacterID>(6);
    screen->isChangeHeroStory = true;
    screen->ButtonGo();
    EXPECT_EQ(reported, std::vector<int>{6});
    EXPECT_FALSE(screen->isChangeHeroStory);
    EXPECT_EQ(storyMap->opened, 1);
}

// The flagged press comes first here: it reports fighter 8 without opening the page. That press
// uses up the flag, so the second one opens the page.
TEST_F(ChooseFighterGoTest, BossHuntOpensItsPanelOrReportsTheChangedHero) {
    Open(FightMode::BossHun);
    std::vector<int> reported;
    ChooseFighter::onChangeCharacterBossHun.AddListener([&](int id) { reported.push_back(id); });
    hub->UserEmpty.characterIdBossHun = static_cast<CharacterID>(8);
    screen->isChangeHeroBossHun = true;
    screen->ButtonGo();
    EXPECT_EQ(reported, std::vector<int>{8});
    EXPECT_EQ(bossHun->opened, 0);
    screen->ButtonGo();
    EXPECT_EQ(bossHun->opened, 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("UserEmpty"));
}

// The bracket is copied after the first press and compared after the second, so a redraw would
// show as a difference even though the page opens both times.
TEST_F(ChooseFighterGoTest, TouramentDrawsTheBracketOnlyOnItsFirstGo) {
    Open(FightMode::Tourament);
    EXPECT_TRUE(screen->objReward_Mode->activeSelf());
    screen->ButtonGo();
    EXPECT_TRUE(hub->touramentData.isFirtClickGoTourament);
    const std::vector<int> bracket = hub->touramentData.listCharacterWave1_16;
    EXPECT_FALSE(bracket.empty());
    screen->ButtonGo();
    EXPECT_EQ(hub->touramentData.listCharacterWave1_16, bracket);
    EXPECT_EQ(tourament->opened, 2);
}

// Prev at Easy must leave the difficulty alone. Four presses of Next are enough to reach Extreme
// and stay there, where the rewards come from the fixture's last entry: 1000 * 4 gold and 10 * 4
// gems.
TEST_F(ChooseFighterGoTest, TouramentDifficultyStopsAtTheEnds) {
    Open(FightMode::Tourament);
    EXPECT_FALSE(screen->modeBlock.objModePrev->activeSelf());
    screen->ClickPrevMode();
    EXPECT_EQ(hub->touramentData.currentDifficult, ModeNpc::Easy);
    for (int i = 0; i < 4; ++i) screen->ClickNextMode();
    EXPECT_EQ(hub->touramentData.currentDifficult, ModeNpc::Extreme);
    EXPECT_FALSE(screen->modeBlock.objModeNext->activeSelf());
    EXPECT_TRUE(screen->modeBlock.objModePrev->activeSelf());
    EXPECT_EQ(screen->modeBlock.lcMode->Term(), "Extreme");
    EXPECT_EQ(screen->modeBlock.txtRewardGold->text, "4000");
    EXPECT_EQ(screen->modeBlock.txtRewardGem->text, "40");
}

}  // namespace
}  // namespace selectiontest
