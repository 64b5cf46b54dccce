#pragma once

#include "flow/home/PanelBase.h"

// Asks before a running bracket is given up for a new one.
class PopupNewTournament : public PanelBase {
public:
    // Forgets the bracket, closes the popup and the bracket and opens the fighter
    // selection, whose Go draws the new bracket.
    void ClickYes();
    void ClickNo();
};
