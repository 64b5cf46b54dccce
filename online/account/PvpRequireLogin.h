#pragma once

#include "flow/home/MainMenuCanvas.h"
#include "flow/home/PanelBase.h"

// The panel that tells a player PVP needs an account; both its buttons step back.
class PvpRequireLogin : public PanelBase {
public:
    void ClickLoginGGPlay() { BackThroughHome(); }
    void CloseBtn() { BackThroughHome(); }
};
