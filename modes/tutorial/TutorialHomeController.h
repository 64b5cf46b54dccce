#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

// The home screen's hint at the custom hero button, once the first chapter's boss has been
// beaten and the story result's hint accepted ("CustomUnlock1"): when the hero's reveal
// ends it dims the screen and points at the button; the button opens a short dialogue
// whose OK ends the hint for good ("CustomUnlock2").
class TutorialHomeController : public engine::Component {
public:
    engine::GameObject* cacheBtn = nullptr;  // the custom hero button
    engine::Transform* parentTranform = nullptr;
    engine::Transform* cacheParent = nullptr;
    engine::GameObject* objConversation = nullptr;
    engine::GameObject* objClickCustom = nullptr;
    engine::CanvasGroup* cgThis = nullptr;

    void Awake() override;

    // The custom hero's reveal has ended.
    void StartTutorial();
    // The custom hero button has opened its panel.
    void ClickCustomBtn();
    // The dialogue's OK.
    void ClickOk();

private:
    // Puts the button back under the parent it was lifted from, when it is lifted.
    void PutButtonBack();
};
