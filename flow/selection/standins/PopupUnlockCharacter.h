#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class LocalizationParamsManager;
}

// Stands in for the unlock celebration until the economy work builds it: it unlocks the
// fighter or custom class it is given and saves, and its confirm button refreshes the
// selection screens.
class PopupUnlockCharacter : public PanelBase {
public:
    engine::LocalizationParamsManager* lcName = nullptr;  // "value": the fighter's name or class label
    int idCharacter = 0;

    void SetData(int id);
    void Button_Confirm_Stop_Particle();
};
