#include "flow/loading/ManagerFightMode.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"

// Placeholder bodies, replaced by the match-flow work.
void ManagerFightMode::Start() {
    if (!ObjectPooling::ManagerFightMode) ObjectPooling::ManagerFightMode = this;
    fightMode = FightMode::StoryMode;
}

void ManagerFightMode::SetWinVersusMode(bool, bool) { engine::Log::Error("versus result: not built yet"); }

void ManagerFightMode::ResetVersusData() { isFirstDiePlayer = false; }
