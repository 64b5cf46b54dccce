#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class Dropdown;
}

class SelectModeController;
class TouramentController;

// Asks before a running tournament bracket is abandoned for another difficulty.
class PopupWarningChangeDifficult : public PanelBase {
public:
    engine::Dropdown* dropDownDifficult = nullptr;
    TouramentController* touramentController = nullptr;
    SelectModeController* selectmode = nullptr;

    // Pushes itself as a popup; the arguments are ignored.
    void OpenPanel(int typePopup, bool isHidePrevPanel) override;
    void ClickYes();
    void ClickNo();
};
