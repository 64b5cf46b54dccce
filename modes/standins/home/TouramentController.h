#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the tournament bracket panel until the tournament work replaces it: a page
// whose object is named "TouramentUIPanel", with the back step and the header reset that
// the home screen and the difficulty warning call. It counts the header resets.
class TouramentController : public PanelBase {
public:
    int headerResets = 0;

    // Popped from the home stack: a decided bracket (wave 4) is cleared and the player
    // goes on to pick a fighter for the next one.
    void BackClickTourament();
    void ChangeDifficult();
};
