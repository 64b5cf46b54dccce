#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Stand-in for the match controller: it carries only the fields and calls the fighters use
// and records the calls, until the match controller of the fight scene replaces it.
class GameManager : public engine::Component {
public:
    static engine::Ref<GameManager> THIS;

    engine::GameObject* objLockController = nullptr;
    engine::Ref<engine::GameObject> objPlayer;
    engine::Ref<engine::GameObject> objNPC;
    int idPlayer = 0;
    bool isEndgame = false;

    int gameWinCalls = 0;
    int gameLoseCalls = 0;
    int koEffectCalls = 0;
    int notEnoughManaCalls = 0;

    void Awake() override;
    void GameWin() { ++gameWinCalls; }
    void GameLose() { ++gameLoseCalls; }
    void ShowKoEffect() { ++koEffectCalls; }
    void ShowNotEnoughMana() { ++notEnoughManaCalls; }
};
