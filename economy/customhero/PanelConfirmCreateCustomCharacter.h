#pragma once

#include "flow/home/PanelBase.h"

class CustomHeroPanel;

// Asks the player to confirm an owned class dressed in a new look as the custom hero.
class PanelConfirmCreateCustomCharacter : public PanelBase {
public:
    CustomHeroPanel* customHeroPanel = nullptr;

    void ClickConfirm();
    // Back through the home screen's panel stack.
    void ClickClose();
};
