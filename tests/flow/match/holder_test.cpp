/*
 * Checks how the match-kind holder keeps its single registered place, which part of the versus
 * result screen it opens for an outcome, and what it clears when a versus match ends. The tests
 * call the holder directly, so no fight has to be played to a knock-out.
 */
#include "fight/PowerBoostController.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

using HolderTest = MatchTest;

TEST_F(HolderTest, ALaterHolderRemovesOnlyItself) {
    holder->fightMode = FightMode::Survival;
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* second = other->AddComponent<ManagerFightMode>();
    // The Ref turns false once its component is destroyed, so the second holder can be checked
    // after the steps without reading a dead pointer.
    const engine::Ref<ManagerFightMode> secondRef = second;
    harness.Step(2);
    EXPECT_EQ(ObjectPooling::ManagerFightMode.get(), holder);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(other->IsAlive());
    EXPECT_EQ(holder->fightMode, FightMode::Survival);
}

TEST_F(HolderTest, VersusResultByReviveUseAndOutcome) {
    struct Case {
        bool win;
        bool showFirstDie;
        bool reviveUsed;
        const char* shown;  // the part of the versus result screen shown
    };
    // A loss with showFirstDie offers the revive while it is unused and shows Lose once it is
    // used; without showFirstDie it goes straight to Lose.
    const Case cases[] = {
        {false, true, false, "Revive"}, {false, true, true, "Lose"},   {true, true, true, "Win"},
        {true, false, false, "Win"},    {false, false, false, "Lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each result ends its match: a fresh fight scene per case.
        StartMatch(FightMode::VersusMode);
        holder->isFirstDiePlayer = c.reviveUsed;
        holder->SetWinVersusMode(c.win, c.showFirstDie);
        for (const std::string part : {"Win", "Revive", "Lose"}) {
            EXPECT_EQ(engine::UiDriver::IsShown("WinLoseVersus/" + part), part == c.shown) << part;
        }
    }
}

TEST_F(HolderTest, ResetVersusDataEndsTheMatchAndDropsATrialPick) {
    engine::GameObject::Create("PowerBoost")->AddComponent<PowerBoostController>();
    harness.Step();
    PowerBoostController* boost = ObjectPooling::PowerBoost.get();
    ASSERT_NE(boost, nullptr);
    boost->isBoostAtk = boost->isBoostHp = boost->isBoostMp = true;
    // SetUp made this fighter owned; a locked type turns the pick into a trial, so the reset sets
    // idPlayerChoose to 0.
    hub->GetDataCollectElementById(kPlayerId)->unlockType = UnlockType::UnlockAds;
    holder->isFirstDiePlayer = true;
    hub->idNpcChoose = 30;

    holder->ResetVersusData();
    EXPECT_FALSE(boost->isBoostAtk || boost->isBoostHp || boost->isBoostMp);
    EXPECT_EQ(hub->idPlayerChoose, 0);
    EXPECT_EQ(hub->idNpcChoose, 0);
    EXPECT_FALSE(holder->isFirstDiePlayer);

    // Set again because the reset has just cleared it; otherwise the check after ReplayVersus
    // would prove nothing.
    holder->isFirstDiePlayer = true;
    holder->ReplayVersus();
    EXPECT_FALSE(holder->isFirstDiePlayer);
}

}  // namespace
