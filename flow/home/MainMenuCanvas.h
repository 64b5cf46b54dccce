#pragma once

#include <string>

#include "flow/home/PanelBase.h"

// The home screen: the root of "HomeScene", registered in ObjectPooling::MainMenu, with
// the panel stack through which every menu panel and popup opens.
class MainMenuCanvas : public PanelBase {
public:
    PanelBase* panelQuitGame = nullptr;

    // type: 0 page, 1 popup.
    void PushStack(engine::CanvasGroup* cg, int type, const std::string& title, bool isHidePrevPanel);
    void BackClick();
    void OpenSpinPanel();
    void ClickDailyReward();
    void ClickChangeHero();

    // The members below are the home screen's own; the calls above are fixed.
};
