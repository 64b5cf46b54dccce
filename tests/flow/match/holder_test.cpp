#include "fight/PowerBoostController.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

using HolderTest = MatchTest;

TEST_F(HolderTest, ALaterHolderRemovesOnlyItself) {
    holder->fightMode = FightMode::Survival;
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* second = other->AddComponent<ManagerFightMode>();
    const engine::Ref<ManagerFightMode> secondRef = second;
    harness.Step(2);
    EXPECT_EQ(ObjectPooling::ManagerFightMode.get(), holder);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(other->IsAlive());
    EXPECT_EQ(holder->fightMode, FightMode::Survival);
}

TEST_F(HolderTest, VersusResultByReviveUseAndOutcome) {
    StartMatch(FightMode::VersusMode);
    struct Case {
        bool win;
        bool showFirstDie;
        bool reviveUsed;
        const char* call;
    };
    const Case cases[] = {
        {false, true, false, "ShowFirstDie"}, {false, true, true, "ShowLose"},   {true, true, true, "ShowWin"},
        {true, false, false, "ShowWin"},      {false, false, false, "ShowLose"},
    };
    auto* screen = engine::UiDriver::Find("WinLoseVersus")->GetComponent<ResultScreenStandIn>();
    for (const Case& c : cases) {
        screen->calls.clear();
        holder->isFirstDiePlayer = c.reviveUsed;
        holder->SetWinVersusMode(c.win, c.showFirstDie);
        EXPECT_EQ(screen->calls, std::vector<std::string>{c.call});
    }
}

TEST_F(HolderTest, ResetVersusDataEndsTheMatchAndDropsATrialPick) {
    engine::GameObject::Create("PowerBoost")->AddComponent<PowerBoostController>();
    harness.Step();
    PowerBoostController* boost = ObjectPooling::PowerBoost.get();
    ASSERT_NE(boost, nullptr);
    boost->isBoostAtk = boost->isBoostHp = boost->isBoostMp = true;
    hub->GetDataCollectElementById(kPlayerId)->unlockType = UnlockType::UnlockAds;
    holder->isFirstDiePlayer = true;
    hub->idNpcChoose = 30;

    holder->ResetVersusData();
    EXPECT_FALSE(boost->isBoostAtk || boost->isBoostHp || boost->isBoostMp);
    EXPECT_EQ(hub->idPlayerChoose, 0);
    EXPECT_EQ(hub->idNpcChoose, 0);
    EXPECT_FALSE(holder->isFirstDiePlayer);

    holder->isFirstDiePlayer = true;
    holder->ReplayVersus();
    EXPECT_FALSE(holder->isFirstDiePlayer);
}

}  // namespace
