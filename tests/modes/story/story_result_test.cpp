/*
 * Plays story fights to a win or a loss and checks what the result screens pay, save, offer and
 * open next. A test empties the level's dialogue, starts the level, steps to the fight and ends it
 * through the match manager; the win or lose screen is then driven by taps on object paths. The
 * reward is credited and saved at the moment of the win, and the later taps on tripling, replay,
 * next or home build on that. The outcome of a video is set on the local ad service before the tap
 * that shows it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/story/ComingSoonStory.h"
#include "modes/story/PopupUnlockInStory.h"
#include "tests/modes/story/StoryFightFixture.h"

namespace {

using engine::AdFormat;
using engine::UiDriver;
using storytest::StoryFightTest;

const char* const kWatch = "WinLoseStory/Win/WatchAdsX3/BtnWatch";
const char* const kNoThanks = "WinLoseStory/Win/WatchAdsX3/BtnNoThanks";

class StoryResultTest : public StoryFightTest {
protected:
    // Wins the level at once (both missions), after emptying its dialogue.
    void WinLevel(int level, bool wonBefore) {
        NoDialogue(level);
        StartLevel(level, wonBefore);
        ASSERT_TRUE(StepToFight());
        manager->GameWin();
    }
    // Takes a zero-based index, one below the number in event names: Data(0) goes with LEVEL_001.
    const ElementStoryData& Data(int level) const {
        return hub->storyDataConstance.elementStoryData[static_cast<size_t>(level)];
    }
};

TEST_F(StoryResultTest, AFirstWinAndALaterWinCreditTheirAmountsInTheSaveThatRecordsTheWin) {
    struct Case {
        bool wonBefore;
        int gold;
        int gems;
    };
    // Level 1 pays 200 gold and 2 gems the first time, 50 gold and no gems later.
    const Case cases[] = {{false, 200, 2}, {true, 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wonBefore ? "later win" : "first win");
        // These fix the expected amounts first, so a change in the level data fails here and not
        // as a wrong payout.
        ASSERT_EQ(Data(0).rewardGoldStory, 200);
        ASSERT_EQ(Data(0).rewardGoldStorySecond, 50);
        const float gold = Gold();
        const float gems = Gems();
        // Lowered first, so finding it true after the win proves the win raised it.
        holder->isStoryLoadPanel = false;
        WinLevel(0, c.wonBefore);

        EXPECT_FLOAT_EQ(Gold(), gold + c.gold);
        EXPECT_FLOAT_EQ(Gems(), gems + c.gems);
        EXPECT_EQ(result->txtRewardGolds->text, std::to_string(c.gold));
        EXPECT_EQ(Shown(result->objRewardGem), c.gems > 0);
        // Everything the win owes is committed together.
        EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::UserEmpty), engine::Json::Write(hub->UserEmpty));
        EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::Story), engine::Json::Write(hub->storyData));
        EXPECT_TRUE(hub->storyData.isFirstWins[0]);
        // Not a third level: the result buttons show at once.
        EXPECT_TRUE(Shown(result->cgWin));
        EXPECT_TRUE(Shown(result->objResultStory));
        EXPECT_FALSE(Shown(result->objWatchAdsX3Resource));
        EXPECT_TRUE(holder->isStoryLoadPanel);
        EXPECT_TRUE(Logged("STORY_WINS_LEVEL_001"));
        // The decline button of a screen that offered nothing pays nothing more.
        result->ClickNothank();
        EXPECT_FLOAT_EQ(Gold(), gold + c.gold);
    }
}

TEST_F(StoryResultTest, AWinKeepsTheBestStarsAddsOnlyNewStarsToTheChapterAndOpensTheNextLevel) {
    struct Case {
        int previousStars;
        float health;  // share of the fighter's starting health at the win
        int stars;
        float chapterGain;
        int maxIndexOpen;
    };
    // The chapter gains the new stars minus the old, never less than zero: 3 - 0 = 3, then 2
    // against 3 adds 0, then 3 - 2 = 1. The total therefore counts a level's best once, however
    // often it is replayed.
    const Case cases[] = {
        {0, 1.0f, 3, 3, 5},  // a first win at full health
        {3, 0.4f, 3, 0, 5},  // two missions after an earlier three: no stars added
        {2, 1.0f, 3, 1, 5},  // three after an earlier two: one added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previousStars << " stars before, health " << c.health);
        // The hub is shared by the cases, so level index 4 is made the newest open level again
        // each time; otherwise maxIndexOpen would already be 5 and prove nothing.
        hub->storyData.maxIndexOpen = 4;
        hub->storyData.listStars[4] = c.previousStars;
        hub->listMissionStory[4] = MissionStoryMap({0, 0, 0});
        auto& chapter = hub->storyData.listRewardCollectionStarInStoryMode[0];
        chapter.totalStarsCollected = 10;
        NoDialogue(4);
        StartLevel(4, c.previousStars > 0);
        ASSERT_TRUE(StepToFight());
        Player()->currentHealth = manager->healthPlayerStart * c.health;
        manager->GameWin();
        EXPECT_EQ(hub->storyData.listStars[4], c.stars);
        EXPECT_FLOAT_EQ(chapter.totalStarsCollected, 10 + c.chapterGain);
        EXPECT_EQ(hub->storyData.maxIndexOpen, c.maxIndexOpen);
    }
}

TEST_F(StoryResultTest, EveryThirdLevelOffersTheTriplingAndItsDeclineShowsAfterSeventyFiveFixedSteps) {
    WinLevel(2, false);
    ASSERT_EQ(Data(2).rewardGoldStory, 440);
    EXPECT_TRUE(Shown(result->objWatchAdsX3Resource));
    EXPECT_FALSE(Shown(result->objResultStory));
    EXPECT_FALSE(Shown(result->objNoThanks));
    // Counted in frames, so a stopped clock does not hold it.
    engine::Time::SetTimeScale(0);
    // The offer runs on steps: after 74 the decline is still hidden and the bar not yet empty, and
    // the 75th step shows the one and empties the other.
    harness.Step(74);
    EXPECT_FALSE(Shown(result->objNoThanks));
    EXPECT_GT(result->imgSliderWaitX3->fillAmount, 0);
    harness.Step();
    EXPECT_TRUE(Shown(result->objNoThanks));
    EXPECT_FLOAT_EQ(result->imgSliderWaitX3->fillAmount, 0);
}

TEST_F(StoryResultTest, TheTriplingPaysThePlainTotalsOnceAndTwiceThemMoreOnlyForAWatchedVideo) {
    struct Case {
        const char* name;
        bool take;
        bool shows;
        bool watched;
        // Applies to gems as well as gold. For 440 gold, 1 leaves 440 and 3 gives 1320.
        int goldMultiple;
    };
    const Case cases[] = {
        {"declined", false, true, true, 1},
        {"taken, watched", true, true, true, 3},
        {"taken, closed early", true, true, false, 1},
        {"taken, the video fails to show", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float gold = Gold();
        const float gems = Gems();
        WinLevel(2, false);
        engine::Services::LocalAds().SetWatchedToEnd(c.watched);
        if (!c.shows) engine::Services::LocalAds().SetShowFailure(AdFormat::Rewarded, engine::AdError{3, "No fill."});
        const int plain = Data(2).rewardGoldStory;
        const int plainGems = Data(2).rewardGemsStory;
        EXPECT_FLOAT_EQ(Gold(), gold + plain) << "credited with the win";
        // 80 steps, a little over the 75 after which the decline can be tapped.
        harness.Step(80);
        ASSERT_TRUE(UiDriver::Click(c.take ? kWatch : kNoThanks));
        EXPECT_FLOAT_EQ(Gold(), gold + plain) << "taking the offer credits nothing twice";
        EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::UserEmpty), engine::Json::Write(hub->UserEmpty));
        EXPECT_TRUE(Shown(result->objResultStory));
        // Six seconds let the video end and its reward arrive: 440 from the win plus 880 more
        // makes 1320. A video that is closed early or fails to show adds nothing, but the plain
        // 440 stays.
        harness.StepSeconds(6);
        EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(c.goldMultiple * plain));
        EXPECT_FLOAT_EQ(Gems(), gems + static_cast<float>(c.goldMultiple * plainGems));
        // The offer is gone: no second video.
        EXPECT_FALSE(Shown(result->objWatchAdsX3Resource));
        EXPECT_FALSE(UiDriver::Click(kWatch));
        // Undoes what this case leaves behind: the level counts as unwon again, so the next win
        // pays the first reward, and the show failure is cleared.
        hub->storyData.isFirstWins[2] = false;
        engine::Services::LocalAds().SetShowFailure(AdFormat::Rewarded, std::nullopt);
    }
}

TEST_F(StoryResultTest, TheBossLevelHandsOutTheChaptersRewardFighterOnceBeforeItsWinScreen) {
    const int reward = static_cast<int>(hub->listRewardIdStory[0]);
    ElementDataCharacter* record = hub->GetDataCollectElementById(reward);
    ASSERT_NE(record, nullptr);
    // The fighter must be locked, or there would be nothing to hand out; the stored key is dropped
    // so that no earlier value can affect the custom hero step.
    record->unlockType = UnlockType::UnlockCoin;
    engine::PlayerPrefs::DeleteKey("CustomUnlock1");
    WinLevel(17, false);

    EXPECT_TRUE(result->isGetNewCharacter);
    EXPECT_EQ(result->indexCharacterGet, reward);
    EXPECT_TRUE(Shown(result->popupUnlockCharacter->cgThis));
    EXPECT_EQ(hub->GetDataCollectElementById(reward)->unlockType, UnlockType::None);
    // The unlock is already saved before the confirm is tapped, so closing the game on the popup
    // does not lose the fighter.
    EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::Collection),
              engine::Json::Write(hub->listElementDataCharacter));
    EXPECT_FALSE(Shown(result->cgWin)) << "the win screen waits for the confirm";

    harness.StepSeconds(5);
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/PopupUnlockInStory/Appear/BtnConfirm"));
    EXPECT_TRUE(Shown(result->cgWin));
    EXPECT_FALSE(result->popupUnlockCharacter->gameObject->activeSelf());
    // Level 18 is a third level; collecting after level index 17 points to the custom hero.
    EXPECT_TRUE(Shown(result->objWatchAdsX3Resource));
    harness.Step(80);
    ASSERT_TRUE(UiDriver::Click(kNoThanks));
    EXPECT_TRUE(Shown(result->objTutorialUnlockedCustom));
    EXPECT_FALSE(Shown(result->objResultStory));

    // A later win of the boss level hands out nothing.
    WinLevel(17, true);
    EXPECT_FALSE(result->isGetNewCharacter);
    EXPECT_TRUE(Shown(result->cgWin));
    EXPECT_FALSE(Shown(result->objRewardCharacter));
}

TEST_F(StoryResultTest, TheReviveIsOfferedOnceForFourSecondsOfGameTimeAndNotAfterATimeOut) {
    NoDialogue(0);
    StartLevel(0, true);
    ASSERT_TRUE(StepToFight());
    manager->GameLose();
    EXPECT_TRUE(Shown(result->cgRevive));
    // Game time: a stopped clock holds the countdown.
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(10);
    EXPECT_TRUE(Shown(result->cgRevive));
    engine::Time::SetTimeScale(1);
    // 3.9 seconds stay just inside the four and the further 0.2 makes 4.1, just past them. The ten
    // seconds on the stopped clock must not count.
    harness.StepSeconds(3.9);
    EXPECT_TRUE(Shown(result->cgRevive));
    EXPECT_FALSE(Shown(result->cgLose));
    harness.StepSeconds(0.2);
    EXPECT_FALSE(Shown(result->cgRevive));
    EXPECT_TRUE(Shown(result->cgLose));
    EXPECT_TRUE(Logged("STORY_FAILS_LEVEL_001"));

    // Watched: the fighter comes back with half its health, and a second fall ends the fight.
    StartLevel(0, true);
    ASSERT_TRUE(StepToFight());
    // Set to zero so that the later check for health above zero can pass only through the revive.
    Player()->currentHealth = 0;
    manager->GameLose();
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/Revive/BtnWatch"));
    ASSERT_TRUE(harness.StepUntil([this] { return !Shown(result->cgRevive); }, 300));
    EXPECT_GT(Player()->currentHealth, 0);
    EXPECT_FALSE(Shown(result->cgLose));
    manager->GameLose();
    EXPECT_FALSE(Shown(result->cgRevive));
    EXPECT_TRUE(Shown(result->cgLose));

    // A video closed early leaves the offer up with its countdown stopped; only its decline acts.
    StartLevel(0, true);
    ASSERT_TRUE(StepToFight());
    engine::Services::LocalAds().SetWatchedToEnd(false);
    manager->GameLose();
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/Revive/BtnWatch"));
    // Eight seconds are twice the countdown; if it were still running, the lose screen would be up
    // by now.
    harness.StepSeconds(8);
    EXPECT_TRUE(Shown(result->cgRevive));
    EXPECT_FALSE(Shown(result->cgLose));
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/Revive/BtnNo"));
    EXPECT_TRUE(Shown(result->cgLose));

    // At a time-out there is no offer.
    StartLevel(0, true);
    ASSERT_TRUE(StepToFight());
    // Setting isEndgame before GameLose is what makes this loss a time-out.
    manager->isEndgame = true;
    manager->GameLose();
    EXPECT_FALSE(Shown(result->cgRevive));
    EXPECT_TRUE(Shown(result->cgLose));
}

struct GateCase {
    bool remoteApplied;
    int level;
    const char* button;
    bool interstitial;
};

class StoryGateTest : public StoryResultTest, public testing::WithParamInterface<GateCase> {};

// The result's steps test the level index against the remote level (0 before remote values
// apply, 3 after); going on tests the next index.
TEST_P(StoryGateTest, AResultStepShowsAnInterstitialOnlyFromTheRemoteLevelOn) {
    const GateCase& c = GetParam();
    if (c.remoteApplied) ApplyRemoteValues();
    WinLevel(c.level, true);
    // Levels 3, 6, 9 and so on put the tripling offer before the result buttons, so it has to be
    // declined first. Index 2 gives (2 + 1) % 3 = 0; index 3 gives 1 and skips this.
    if ((c.level + 1) % 3 == 0) {
        harness.Step(80);
        ASSERT_TRUE(UiDriver::Click(kNoThanks));
    }
    ASSERT_TRUE(UiDriver::Click(std::string("WinLoseStory/Win/Result/") + c.button));
    EXPECT_EQ(adstest::Destinations(*ads).size(), c.interstitial ? 1u : 0u);
    EXPECT_TRUE(Loading()) << "either way on to the next scene";
}

// With the remote level 3, replay and home test the index just played, so 2 passes without an
// interstitial and 3 gets one. Next adds one first: from index 1 it tests 2, from index 2 it tests
// 3.
INSTANTIATE_TEST_SUITE_P(Gates, StoryGateTest,
                         testing::Values(GateCase{false, 0, "BtnReplay", true}, GateCase{false, 0, "BtnNext", true},
                                         GateCase{false, 0, "BtnHome", true}, GateCase{true, 2, "BtnReplay", false},
                                         GateCase{true, 3, "BtnReplay", true}, GateCase{true, 2, "BtnHome", false},
                                         GateCase{true, 3, "BtnHome", true}, GateCase{true, 1, "BtnNext", false},
                                         GateCase{true, 2, "BtnNext", true}));

TEST_F(StoryResultTest, NextGoesOnceToTheFollowingLevelAndStopsAtTheLastOne) {
    WinLevel(0, true);
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/Win/Result/BtnNext"));
    // The second tap still lands on the button but must do nothing, or the chosen level would be 2
    // and a second interstitial would be counted.
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/Win/Result/BtnNext"));
    EXPECT_EQ(hub->storyData.currentMapOpen, 1);
    EXPECT_EQ(hub->idNpcChoose, static_cast<int>(Data(1).characterStoryData.name));
    EXPECT_EQ(adstest::Destinations(*ads).size(), 1u) << "acts once";
    // The next level's fight scene comes up.
    ASSERT_TRUE(harness.StepUntil([this] { return !Loading(); }, 600));

    // A maxIndexOpen equal to the number of levels means that the whole campaign is won. The last
    // chapter's fighter is owned as well, so no unlock popup comes before the win screen.
    const int last = hub->numberAllMap - 1;
    hub->storyData.maxIndexOpen = hub->numberAllMap;
    Own(static_cast<int>(hub->listRewardIdStory[9]));
    WinLevel(last, true);
    harness.Step(80);
    ASSERT_TRUE(UiDriver::Click(kNoThanks));
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/Win/Result/BtnNext"));
    EXPECT_TRUE(Shown(result->comingSoon->cgThis));
    EXPECT_EQ(hub->storyData.currentMapOpen, last);
}

TEST_F(StoryResultTest, TheLoseScreensReplayActsOnceAndItsQuitGoesHomeWithoutTheMap) {
    NoDialogue(0);
    StartLevel(0, true);
    ASSERT_TRUE(StepToFight());
    // Ended as a time-out to reach the lose screen without the revive offer.
    manager->isEndgame = true;
    manager->GameLose();
    // Raised first, so that false afterwards must come from the quit button.
    holder->isStoryLoadPanel = true;
    ASSERT_TRUE(UiDriver::Click("WinLoseStory/Lose/BtnQuit"));
    EXPECT_FALSE(holder->isStoryLoadPanel);
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::Claim});
}

}  // namespace
