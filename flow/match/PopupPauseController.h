#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Localize;
}  // namespace engine

class PanelBase;

// The fight's pause popup: holds the time scale at 0 while open; from it the player
// resumes, opens the settings, the rating or the controls help, or quits the fight
// (after a confirmation by mode; training quits at once) and goes home.
class PopupPauseController : public engine::Component {
public:
    engine::GameObject* objCanvasAll = nullptr;
    engine::CanvasGroup* cgThis = nullptr;
    engine::CanvasGroup* cgConfirmQuit = nullptr;
    engine::CanvasGroup* cgControl = nullptr;
    engine::CanvasGroup* cgSetting = nullptr;
    engine::CanvasGroup* cgRate = nullptr;
    engine::Localize* txtNotifiConfirmQuit = nullptr;
    PanelBase* panelSetting = nullptr;  // the settings panel behind cgSetting

    void Start() override;

    void OpenPopupPause();
    void ResumeGame();
    void QuitGamePlay();
    void ClickYesQuit();
    void ClickNoQuit();
    void OpenSetting();
    void CloseSetting();
    void OpenRate();
    void CloseRate();
    void ShowControlPanel();
    void CloseControl();

private:
    engine::Routine IeUpdatePause();

    engine::Coroutine pauseHold_;
};
