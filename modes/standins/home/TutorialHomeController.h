#pragma once

#include "engine/core/Component.h"

// Stands in for the home hint at the custom hero button until the tutorial work replaces
// it: it only counts the hints it would show and the presses it is told of.
class TutorialHomeController : public engine::Component {
public:
    int hintsStarted = 0;
    int buttonPresses = 0;

    // Acts only once the key "CustomUnlock1" exists.
    void StartTutorial();
    void ClickCustomBtn() { ++buttonPresses; }
};
