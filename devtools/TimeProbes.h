#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// Developer probes of clocks, dates and delayed calls. None is placed in the game's scenes.

// Logs tomorrow's date at midnight.
class ShowTime : public engine::Component {
public:
    void Start() override;
};

// Reads a date written in a US short form as a round-trip date, which it is not: the
// failure is logged as an error.
class TestConvertTime : public engine::Component {
public:
    static constexpr const char* kText = "2/18/2022 10:00:29 AM";

    void Start() override;
};

// Calls Test by name 2 s of game time after its first frame.
class TestInvoke : public engine::Component {
    ENGINE_METHODS();

public:
    void Start() override;
    void Test();
};

// Stops the game's clock and logs after 2 s of real time.
class ParticleTrigger : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine IeWait();
};

// Shows the frame rate, smoothed over about ten frames of real time.
class FPSDisplay : public engine::Component {
public:
    engine::Text* text = nullptr;  // the one on this object when unset

    void Start() override;
    void Update() override;

private:
    float deltaTime_ = 0;
};
