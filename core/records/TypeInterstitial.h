#pragma once

// Where play goes on after an interstitial.
enum class TypeInterstitial {
    NewGame = 0,   // the fight scene
    Claim = 1,     // the home scene
    QuitGame = 2,  // the home screen's quit panel
};
