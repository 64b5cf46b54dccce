#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Services.h"
#include "modes/tournament/WinLoseTourament.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

using engine::UiDriver;

// A tournament match in the round of 16 against the bracket's first opponent.
class TournamentResultTest : public MatchTest {
protected:
    WinLoseTourament* result = nullptr;

    void StartTournamentMatch() {
        TouramentData& bracket = hub->touramentData;
        bracket.isFirtClickGoTourament = true;
        bracket.SetWave1_16();
        hub->idNpcChoose = bracket.listCharacterWave1_16[1];
        StartMatch(FightMode::Tourament);
        result = GameManager::WinLoseTourament.get();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(StepToFight());
    }
    bool OfferShown() const { return UiDriver::IsShown("WinLoseTourament/Revive"); }
    int Wave() const { return hub->touramentData.wave; }
    std::vector<TypeInterstitial> Home() const { return {TypeInterstitial::Claim}; }
};

TEST_F(TournamentResultTest, AWinIsRecordedByTheMatchControllerWithoutTheScreen) {
    StartTournamentMatch();
    manager->GameWin();
    EXPECT_EQ(Wave(), 1);
    EXPECT_TRUE(hub->touramentData.isWaveWin[0]);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(adstest::Destinations(*ads), Home());
}

// The offer stands for 4 s of game time, then the loss is recorded and the player goes home.
TEST_F(TournamentResultTest, AnUnansweredOfferRecordsTheLossAfterFourSeconds) {
    StartTournamentMatch();
    manager->GameLose();
    EXPECT_TRUE(OfferShown());
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(6);
    EXPECT_TRUE(OfferShown()) << "a stopped clock holds the window";
    engine::Time::SetTimeScale(1);
    harness.StepSeconds(3.9);
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(Wave(), 0);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Wave(), 1);
    EXPECT_FALSE(hub->touramentData.isWaveWin[0]);
    EXPECT_EQ(adstest::Destinations(*ads), Home());
}

// Revived once by a watched video; the second fall records the loss at once.
TEST_F(TournamentResultTest, TheReviveComesOnceAndTheSecondFallLoses) {
    StartTournamentMatch();
    Player()->currentHealth = 0;
    manager->GameLose();
    ASSERT_TRUE(UiDriver::Click("WinLoseTourament/Revive/BtnWatch"));
    ASSERT_TRUE(UiDriver::Click("WinLoseTourament/Revive/BtnWatch"));
    ASSERT_TRUE(harness.StepUntil([this] { return !OfferShown(); }, 300));
    EXPECT_GT(Player()->currentHealth, 0);
    EXPECT_EQ(adstest::RewardedKinds(*ads), std::vector<TypeAds>{TypeAds::Revive}) << "one video for two taps";
    harness.StepSeconds(5);
    EXPECT_EQ(Wave(), 0);
    EXPECT_TRUE(adstest::Destinations(*ads).empty());

    manager->GameLose();
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Wave(), 1);
    EXPECT_EQ(adstest::Destinations(*ads), Home());
}

// Every way to lose records the wave once: a time-out gets no offer, and a second fall
// (the round's time running out behind the offer) neither after a decline nor before the
// window ends loses the next wave too.
TEST_F(TournamentResultTest, EachWayToLoseRecordsTheWaveOnce) {
    struct Case {
        const char* name;
        bool timeOut;
        bool decline;
    };
    for (const Case c : {Case{"time-out", true, false}, Case{"declined, then a fall", false, true},
                         Case{"a fall behind the offer, then its window ends", false, false}}) {
        SCOPED_TRACE(c.name);
        hub->touramentData.ClearTourament();
        ads->adRecords.clear();
        StartTournamentMatch();
        if (c.timeOut) manager->isEndgame = true;
        manager->GameLose();
        EXPECT_EQ(OfferShown(), !c.timeOut);
        if (c.decline) {
            ASSERT_TRUE(UiDriver::Click("WinLoseTourament/Revive/BtnNo"));
        }
        manager->GameLose();
        harness.StepSeconds(5);
        EXPECT_EQ(Wave(), 1);
        EXPECT_EQ(adstest::Destinations(*ads), Home());
    }
}

}  // namespace
