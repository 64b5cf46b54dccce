#pragma once

#include "flow/home/PanelBase.h"

// The quit confirmation, opened as a popup by the back button or key at the home screen.
class PanelQuitGame : public PanelBase {
public:
    void QuitGame();
};
