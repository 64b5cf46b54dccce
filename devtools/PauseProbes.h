#pragma once

#include "engine/core/Component.h"

// Developer probes of what goes on while the game's clock stands still. None is placed
// in the game's scenes.

// Stops the clock and lets the player fighter's skeleton stop with it while its state
// machine runs on.
class TestPausePlayerAnim : public engine::Component {
    ENGINE_METHODS();

public:
    void BtnClick();
};

// Stops the clock at its first frame; Shake plays the transformation's camera shake.
class TestPauseShake : public engine::Component {
    ENGINE_METHODS();

public:
    static constexpr const char* kPreset = "ShakeTranform";

    void Start() override;
    void Shake();
};
