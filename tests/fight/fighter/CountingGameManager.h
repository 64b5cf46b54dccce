#pragma once

#include "flow/GameManager.h"

// The match controller without its set-up (the fixture creates and binds the fighters
// itself), counting the calls the fighters make on it.
class CountingGameManager : public GameManager {
public:
    int gameWinCalls = 0;
    int gameLoseCalls = 0;
    int koEffectCalls = 0;
    int notEnoughManaCalls = 0;

    void Awake() override { THIS = this; }
    void GameWin() override { ++gameWinCalls; }
    void GameLose() override { ++gameLoseCalls; }
    void ShowKoEffect() override { ++koEffectCalls; }
    void ShowNotEnoughMana() override { ++notEnoughManaCalls; }
};
