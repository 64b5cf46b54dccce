/*
 * Drives the story map through the home scene and checks what a player would see for a given save:
 * the chapter shown, the won, open and locked nodes, the boss notice, the star gift and the level
 * panel. Tests write progress straight into the hub, open the home or the map, tap by object path,
 * then read the live controller and the stored preferences. Progress has to be written before the
 * map opens, because the nodes are drawn from it at that time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/StaticValue.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/story/PanelStoryInforElement.h"
#include "modes/story/PopupRewardStory.h"
#include "modes/story/StoryController.h"
#include "tests/flow/home/HomeFixture.h"
#include "tests/flow/loading/LoadingFixture.h"
#include "tests/modes/story/RemoteValues.h"

namespace {

using engine::UiDriver;

// The loading overlay is created in the constructor and kept across scene loads, so Loading() can
// still read it after the home scene has been rebuilt.
class StoryMapTest : public hometest::HomeTest {
protected:
    enginetest::LogCapture log;
    LoadingScene* overlay = nullptr;

    StoryMapTest() {
        overlay = loadingtest::CreateOverlay();
        engine::SceneManager::DontDestroyOnLoad(overlay->gameObject);
    }

    // Levels below maxIndexOpen won with two stars each.
    void Progress(int maxIndexOpen) {
        // Levels from maxIndexOpen on are left as they are, so a smaller value after a larger one
        // does not take wins back. Tables of cases therefore go upwards or clear the flag
        // themselves.
        hub->storyData.maxIndexOpen = maxIndexOpen;
        for (int i = 0; i < maxIndexOpen; ++i) {
            hub->storyData.listStars[static_cast<size_t>(i)] = 2;
            hub->storyData.isFirstWins[static_cast<size_t>(i)] = true;
        }
    }
    StoryController* Map() const { return StoryController::THIS.get(); }
    Story::ElementStory* Node(int j) const { return Map()->listElements[static_cast<size_t>(j)]; }
    static bool Gray(const Story::ElementStory* node) {
        return node->listImgAnother.front()->material == "materialGray";
    }
    // A disabled image reads as hidden whatever sprite it still carries, so locked nodes can be
    // told from open nodes with no stars.
    static std::vector<std::string> Stars(const Story::ElementStory* node) {
        std::vector<std::string> stars;
        for (const engine::Image* star : node->listImgStar) stars.push_back(star->enabled() ? star->sprite : "hidden");
        return stars;
    }
    void OpenMap() {
        OpenFreshHome();
        match->fightMode = FightMode::StoryMode;
        Map()->OpenPanel(0, true);
    }
    bool Loading() const { return overlay->cgThis && overlay->cgThis->alpha == 1; }
};

TEST_F(StoryMapTest, TheMapOpensOnTheChapterOfTheNextLevelWithItsNodeOpenAndTheOnesAfterLocked) {
    struct Case {
        int maxIndexOpen;
        int chapter;
        int markerNode;
    };
    // With 18 nodes a chapter, 17 gives chapter 0 node 17 and 18 gives chapter 1 node 0. At 180
    // every level is won; 180 / 18 would be chapter 10, past the last, so the map stays on chapter
    // 9 with the marker on node 17.
    const Case cases[] = {{0, 0, 0}, {17, 0, 17}, {18, 1, 0}, {180, 9, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxIndexOpen);
        Progress(c.maxIndexOpen);
        OpenFreshHome();
        ASSERT_NE(Map(), nullptr);
        EXPECT_EQ(Map()->indexBigMap, c.chapter);
        EXPECT_EQ(Map()->trnChooseList->parent(), Map()->listTrnParent[static_cast<size_t>(c.chapter)]);
        EXPECT_TRUE(Map()->objArrow->activeSelf());
        EXPECT_EQ(Map()->objArrow->transform->parent(), Node(c.markerNode)->transform);
        EXPECT_FALSE(Map()->objLockMap->activeSelf());
        for (int j = 0; j < StoryController::kNodes; ++j) {
            const int level = c.chapter * 18 + j;
            SCOPED_TRACE(level);
            EXPECT_EQ(Node(j)->m_indexElement, level);
            if (level < c.maxIndexOpen) {
                EXPECT_FALSE(Gray(Node(j)));
                EXPECT_TRUE(Node(j)->btnElement->interactable);
                EXPECT_EQ(Stars(Node(j)), (std::vector<std::string>{"StarOn", "StarOn", "StarOff"}));
            } else if (level == c.maxIndexOpen) {
                EXPECT_FALSE(Gray(Node(j)));
                EXPECT_TRUE(Node(j)->btnElement->interactable);
                EXPECT_EQ(Stars(Node(j)), (std::vector<std::string>{"StarOff", "StarOff", "StarOff"}));
            } else {
                EXPECT_TRUE(Gray(Node(j)));
                EXPECT_FALSE(Node(j)->btnElement->interactable);
                EXPECT_EQ(Stars(Node(j)), (std::vector<std::string>{"hidden", "hidden", "hidden"}));
            }
        }
        // Later chapter pages keep their lock covers.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(Map()->objLockScrollMaps[static_cast<size_t>(k)]->activeSelf(), k > c.chapter);
    }
}

TEST_F(StoryMapTest, ALaterChapterShowsItsLockAndTappingTheShownChapterRedrawsNothing) {
    Progress(5);
    OpenMap();
    ASSERT_TRUE(UiDriver::Click("Pages/Page3"));
    EXPECT_EQ(Map()->indexBigMap, 3);
    EXPECT_TRUE(Map()->objLockMap->activeSelf());
    EXPECT_EQ(Map()->txtMapName->text, engine::LocalizationManager::GetTranslation("MapName3"));
    // Rules out a missing translation that would leave the bare key as the label.
    EXPECT_NE(Map()->txtMapName->text, "MapName3");
    EXPECT_FALSE(Map()->objArrow->activeSelf());
    EXPECT_TRUE(Gray(Node(0)));

    ASSERT_TRUE(UiDriver::Click("Pages/Page0"));
    // The save now says three stars while the map was drawn with two. If tapping the page already
    // shown drew it again, node 1 would turn to three.
    hub->storyData.listStars[1] = 3;
    ASSERT_TRUE(UiDriver::Click("Pages/Page0"));
    EXPECT_EQ(Stars(Node(1)), (std::vector<std::string>{"StarOn", "StarOn", "StarOff"})) << "not redrawn";
}

TEST_F(StoryMapTest, TheBossNoticeShowsWhileTheBossIsUnwonAndItsRewardFighterLocked) {
    const int reward = static_cast<int>(hub->listRewardIdStory[0]);
    struct Case {
        bool bossWon;
        bool fighterOwned;
        bool notice;
    };
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss won " << c.bossWon << ", owned " << c.fighterOwned);
        // The boss of chapter 0 is level index 17: Progress(18) marks it won, Progress(17) stops
        // just short of it.
        Progress(c.bossWon ? 18 : 17);
        if (!c.bossWon) hub->storyData.isFirstWins[17] = false;
        hub->GetDataCollectElementById(reward)->unlockType = c.fighterOwned ? UnlockType::None : UnlockType::UnlockCoin;
        OpenMap();
        // With 18 reached the map opens on chapter 1, so chapter 0 has to be picked before its
        // notice can be read.
        ASSERT_TRUE(UiDriver::Click("Pages/Page0"));
        EXPECT_EQ(Map()->objNotification->activeSelf(), c.notice);
        if (c.notice) {
            EXPECT_EQ(Map()->idCharacterNotification, reward);
        }
    }
}

TEST_F(StoryMapTest, AReachedMilestonePulsesTheGiftAndItsClaimPaysOnceInTheSaveThatMarksIt) {
    auto& chapter = hub->storyData.listRewardCollectionStarInStoryMode[0];
    chapter.totalStarsCollected = 0;
    chapter.isCanClaims.assign(3, false);
    chapter.isClaimeds.assign(3, false);
    // 20 stars pass the first milestone at 18 but not the second at 36, which leaves one claim
    // ready and one out of reach.
    chapter.AddStar(20);
    ASSERT_EQ(chapter.rewardSteps[0].typeReward, RewardType::Gold);
    const int reward = chapter.rewardSteps[0].valueReward;
    OpenMap();
    EXPECT_TRUE(Map()->tweenGift.IsActive());
    EXPECT_EQ(Map()->imgGift->material, "");
    EXPECT_FLOAT_EQ(Map()->imgSilderStar->fillAmount, 20.0f / 54);

    ASSERT_TRUE(UiDriver::Click("StoryMapPanel/Gift"));
    PopupRewardStory* popup = Map()->popupRewardStory;
    // A reached milestone shows its own target, not the total: 18/18 rather than 20/18.
    EXPECT_EQ(popup->txtProgress[0]->text, "18/18");
    EXPECT_EQ(popup->txtProgress[1]->text, "20/36");
    EXPECT_TRUE(popup->objCanClaim[0]->activeSelf());
    EXPECT_TRUE(popup->objCanotClaim[1]->activeSelf());
    EXPECT_FALSE(popup->objCanClaim[1]->activeSelf());

    const float gold = hub->UserEmpty.golds;
    ASSERT_TRUE(UiDriver::Click("PopupRewardStory/Milestone0/BtnClaim"));
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, gold + static_cast<float>(reward));
    EXPECT_TRUE(chapter.isClaimeds[0]);
    // Both stored records must match the live data: the claim mark in one, the gold in the other.
    // If just one were written, a restart could pay again or lose the reward.
    EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::Story), engine::Json::Write(hub->storyData));
    EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::UserEmpty), engine::Json::Write(hub->UserEmpty));
    EXPECT_TRUE(popup->objClaimed[0]->activeSelf());
    EXPECT_FALSE(popup->objCanClaim[0]->activeSelf());
    EXPECT_FALSE(Map()->tweenGift.IsActive());
    EXPECT_EQ(Map()->imgGift->material, "materialGray");

    // Called directly, past the buttons, so the method itself has to refuse: step 0 is claimed and
    // step 1 needs 36 stars.
    popup->ClickReward(0);
    popup->ClickReward(1);
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, gold + static_cast<float>(reward)) << "claimed and unreached pay nothing";
}

TEST_F(StoryMapTest, TheLevelPanelShowsTheLaterRewardAndSavedStarsOfAWonLevelAndTheFirstRewardOfAnOther) {
    Progress(3);
    // One, zero, one is worth the two stars of the save but puts the gap in the middle, so the
    // panel must light each star by its mission and not by the count.
    hub->listMissionStory[1] = MissionStoryMap({1, 0, 1});
    OpenMap();
    const auto& levels = hub->storyDataConstance.elementStoryData;
    PanelStoryInforElement* panel = Map()->panelStoryInfor;

    ASSERT_TRUE(UiDriver::Click("Nodes/Node1"));
    EXPECT_EQ(hub->storyData.currentMapOpen, 1);
    EXPECT_EQ(panel->txtGold->text, std::to_string(levels[1].rewardGoldStorySecond));
    std::vector<std::string> stars;
    for (const engine::Image* star : panel->imgStars) stars.push_back(star->sprite);
    EXPECT_EQ(stars, (std::vector<std::string>{"StarOn", "StarOff", "StarOn"}));
    EXPECT_EQ(hub->idNpcChoose, static_cast<int>(levels[1].characterStoryData.name));
    EXPECT_EQ(panel->cgThis->alpha, 1);

    Map()->panelStoryInfor->OpenPanel(3);
    EXPECT_EQ(panel->txtGold->text, std::to_string(levels[3].rewardGoldStory));
    EXPECT_EQ(panel->txtGems->text, std::to_string(levels[3].rewardGemsStory));
    for (const engine::Image* star : panel->imgStars) EXPECT_EQ(star->sprite, "StarOff");
    EXPECT_FALSE(panel->objReward[2]->activeSelf());

    // A level the data does not hold opens nothing and starts no fight.
    panel->OpenPanel(500);
    // Still 3 from the panel opened before: a failed lookup must leave the chosen level alone.
    EXPECT_EQ(hub->storyData.currentMapOpen, 3);
    EXPECT_TRUE(log.Contains("Story: no level 500"));
}

// The level here is the node's zero-based index; the gate compares the level number, which is one
// higher.
struct FightGate {
    bool remoteApplied;
    int level;
    bool interstitial;
};

class StoryFightGateTest : public StoryMapTest, public testing::WithParamInterface<FightGate> {};

// The fight button tests the level number against the remote level: 0 before remote values
// apply, 3 after.
TEST_P(StoryFightGateTest, TheFightButtonStartsOneFightThroughTheInterstitialFromTheRemoteLevelOn) {
    const FightGate& c = GetParam();
    if (c.remoteApplied) storytest::ApplyRemoteValues(harness);
    Progress(5);
    OpenMap();
    ASSERT_TRUE(UiDriver::Click("Nodes/Node" + std::to_string(c.level)));
    ASSERT_TRUE(UiDriver::Click("PanelStoryInfor/BtnFight"));
    // The result is ignored because the second tap may find no button to press; what counts is
    // that no second interstitial follows.
    UiDriver::Click("PanelStoryInfor/BtnFight");
    EXPECT_EQ(adstest::Destinations(*ads).size(), c.interstitial ? 1u : 0u);
    EXPECT_TRUE(Loading());
}

// Once the remote value 3 applies, index 1 is level number 2 and goes straight on, while index 2
// is number 3 and gets the interstitial.
INSTANTIATE_TEST_SUITE_P(Gates, StoryFightGateTest,
                         testing::Values(FightGate{false, 0, true}, FightGate{true, 0, false},
                                         FightGate{true, 1, false}, FightGate{true, 2, true}));

}  // namespace
