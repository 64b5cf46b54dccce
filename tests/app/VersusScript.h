#pragma once

namespace apptest {

// Play-script lines from the versus screen to its fight, the default play-through's picks:
// the player's fighter 12 against fighter 3, past the boost popup, until the fight scene
// is active.
inline constexpr const char* kVersusPicksToFight =
    "wait-shown ScrollVesus/ClickPick\n"
    "click \"ScrollVesus/Grid/Cell 0 to 8/Fighter12\"\n"
    "click ScrollVesus/ClickPick\n"
    "click \"ScrollVesus/Grid/Cell 0 to 8/Fighter3\"\n"
    "wait-shown ScrollVesus/ButtonFight\n"
    "click ScrollVesus/ButtonFight\n"
    "wait-shown cgPowerBoost/Fight\n"
    "click cgPowerBoost/Fight\n"
    "wait-scene GamePlay 60\n";

// From the versus result to the home scene: a win's plain reward taken once the decline
// button has come (home reopens the versus screen), or a loss's quit once the revive offer
// has run out (home opens on the home screen).
inline constexpr const char* kVersusResultToHome =
    "wait-shown WinLoseVersus/Win/WatchVideo/BtnNoThanks|WinLoseVersus/Lose/BtnQuit 30\n"
    "click WinLoseVersus/Win/WatchVideo/BtnNoThanks|WinLoseVersus/Lose/BtnQuit\n"
    "wait-scene HomeScene 60\n";

}  // namespace apptest
