#pragma once

#include "core/records/FightMode.h"
#include "engine/core/Component.h"

// Holds the kind of the current or next match and the flags that tell the home screen
// which mode panel to reopen after a match. Registered in ObjectPooling::ManagerFightMode.
class ManagerFightMode : public engine::Component {
public:
    FightMode fightMode = FightMode::StoryMode;
    bool isFirstDiePlayer = false;  // the versus revive offer was used in this match
    bool isVersusLoadPanel = false;
    bool isStoryLoadPanel = false;
    bool isPvpLoadPanel = false;
    bool isBossHunLoadPanel = false;
    bool isSurvivalLoadPanel = false;

    void Start() override;

    void SetFightMode(FightMode mode) { fightMode = mode; }
    // The versus result: the revive offer, or the win or lose screen.
    void SetWinVersusMode(bool isPlayerWin, bool isShowFirstDie);
    // After a finished versus match.
    void ResetVersusData();
    // Before a versus replay with the same fighters.
    void ReplayVersus() { isFirstDiePlayer = false; }
};
