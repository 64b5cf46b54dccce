#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// An opacity group over an object and its children. Groups nest: the alpha a player
// sees is the product of every enabled group on the object and its ancestors, and
// input reaches an element only while every one of them is interactable (and, for
// touches, blocks raycasts).
class CanvasGroup : public Component {
public:
    CanvasGroup() { SetReceivesFrames(false); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float EffectiveAlpha() const;
    // Exactly 1, as the game's "fully shown" checks require; 0.999 is not shown.
    bool IsFullyShown() const { return EffectiveAlpha() == 1.0f; }
    // Shown: opaque and catching touches; hidden: transparent and letting them through.
    void SetShown(bool shown) {
        alpha = shown ? 1.0f : 0.0f;
        blocksRaycasts = shown;
    }

    // Over every enabled group on the object and its ancestors; 1 and true without any.
    static float EffectiveAlphaOf(const GameObject& object);
    static bool InteractableOf(const GameObject& object);
    static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace engine
