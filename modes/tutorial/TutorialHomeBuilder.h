#pragma once

namespace engine {
class Transform;
}  // namespace engine

class TutorialHomeController;

// The home hint's objects under "<canvas>/TutorialHome": the dim overlay (the object's own
// opacity group, hidden), the layer "Lifted" above it, the pointer "ClickCustom" and the
// dialogue "Conversation" with its button "BtnOk", both hidden. customButton is the button
// the hint points at; without it the hint never lifts anything.
class TutorialHomeBuilder {
public:
    static TutorialHomeController* Build(engine::Transform* canvas, engine::Transform* customButton);
};
