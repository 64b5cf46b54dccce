#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class Localize;
class LocalizationParamsManager;
}  // namespace engine

// Stands in for the versus locked-fighter popup until the economy work builds it: it shows
// which fighter it is for, offers the trial ad and keeps its unlock button's ad progress.
class PopupTrialUnlockVersus : public PanelBase {
public:
    engine::GameObject* objTrial = nullptr;  // the Trial button
    engine::Localize* lcUnlock = nullptr;
    engine::LocalizationParamsManager* lcParamUnlock = nullptr;
    int idCharacter = 0;

    void OpenPopup(int id);
    void SetupInforBtnGreen();
    // The Trial button.
    void ClickTrial();
};
