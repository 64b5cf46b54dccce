#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
}

// Switches its object off a fixed while after each showing: the `time` it had when created,
// in game time, whatever is set later.
class EffectAnotherSkill : public engine::Component {
public:
    float time = 1.0f;
    engine::Rigidbody2D* rig = nullptr;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine SwitchOff();

    float ieTime = 0;
};
