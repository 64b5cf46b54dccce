#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Switches its object off a while after each showing, which hands a pooled copy back to the
// effect pool. Showing it again before then starts the wait afresh.
class EffectLifetime : public engine::Component {
public:
    float time = 1.0f;  // seconds of game time the object stays shown

    void OnEnable() override;

private:
    engine::Routine SwitchOff();
};
