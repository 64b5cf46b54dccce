#pragma once

#include "engine/core/Component.h"
#include "engine/json/DateTime.h"

namespace engine {
class CanvasGroup;
class LocalizationParamsManager;
class SkeletonGraphic;
}  // namespace engine

// The result of a boss fight: the damage dealt and the health the boss has left, both in
// whole percent. The boss's health share is saved as the fight ends (1 % while it still
// lives, 0 once it fell) and the fight's seconds are added to the boss's fighting time;
// Confirm goes home, where the boss panel pays the boxes reached. There is no revive.
class WinLoseBossHunController : public engine::Component {
public:
    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    engine::SkeletonGraphic* skeletonWin = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    engine::LocalizationParamsManager* lcParamDmgClear = nullptr;
    engine::LocalizationParamsManager* lcParamHpRemainClear = nullptr;
    engine::LocalizationParamsManager* lcParamDmgLose = nullptr;
    engine::LocalizationParamsManager* lcParamHpRemainLose = nullptr;
    engine::DateTime dateTimeStart;

    // Outside a boss fight the screen switches itself off.
    void Awake() override;

    // The match controller's calls.
    void ShowBossClear();
    void ShowLose();
    // The button of both views.
    void Confirm();

private:
    // Saves the boss's health share left after the fight with the fight's seconds.
    void SaveFightEnd();

    bool confirmed_ = false;
};
