#pragma once

namespace engine {
class Transform;
}  // namespace engine

class PlayerUIInfor;

// The tutorial's objects in the fight scene: the guided part (dialogue panel, step overlay
// with its hints, skip confirmation, the range marker of the movement step) under
// "<canvas>/Tutorial", and its result screen under "<canvas>/WinLoseTutorial", with the
// win and lose screens "Win" and "Lose", each with its claim button "BtnClaim". The steps
// lift the HUD's skill buttons; walking, attacking, guarding and charging, which the HUD
// has no button for, get controls of the tutorial's own under "Tutorial/Controls" (the
// joystick's place "Move", and buttons that tap the input's "Att", "Defense", "PowerUp").
class TutorialSceneBuilder {
public:
    // The tutorial registers only while the key "Tutorial" is missing.
    static void Build(engine::Transform* canvas, PlayerUIInfor* hud);
};
