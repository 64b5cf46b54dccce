#pragma once

#include <string>

// The fight scene "GamePlay": the match controller with its start positions, the fight HUD,
// the camera rig, the intro and knock-out animations, the lock overlay, the top bar, the
// notices, the pause popup, the tutorial opponent template ("Npc/Tutorial"), the story
// dialogue, the tutorial and the result screens of every mode. The data hub, the sound
// manager and the match-kind holder come from the scenes before it.
inline const std::string kTutorialOpponentTemplate = "Npc/Tutorial";

void RegisterGamePlayScene();
