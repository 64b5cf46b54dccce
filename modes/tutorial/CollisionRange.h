#pragma once

#include "engine/core/Component.h"

// The range marker of the tutorial's movement step: the player's fighter walking into it
// completes the step, and the marker goes away.
class CollisionRange : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    // A fighter has several colliders, which can all enter in the same physics step; the
    // marker, destroyed only at the end of the frame, must act for the first alone.
    bool reached_ = false;
};
