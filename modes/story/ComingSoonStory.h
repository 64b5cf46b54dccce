#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

// The notice that the last story level has been reached.
class ComingSoonStory : public engine::Component {
public:
    engine::CanvasGroup* cgThis = nullptr;

    void Awake() override;
    void ShowComingSoon();
    void ClosePopup();
};
