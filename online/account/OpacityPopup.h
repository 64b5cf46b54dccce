#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

// A popup shown and hidden by its own opacity group, outside the home screen's panel stack:
// shown it is opaque and catches touches, hidden it lets them through. The group is the one
// on the popup's own object unless its builder gives one.
class OpacityPopup : public engine::Component {
public:
    engine::CanvasGroup* cgThis = nullptr;

    void Awake() override;
    bool IsShown() const;

protected:
    void SetShown(bool shown);
};
