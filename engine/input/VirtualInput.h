#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/NameId.h"
#include "engine/core/Vector.h"

namespace engine {

// The on-screen controls as the game reads them: a joystick with two axes in -1..1,
// named buttons (held, down this frame, up this frame), the back key and pointer
// presses. Scripts, the runner's autopilot and the window's keyboard feed it; what
// they set is sampled once per frame, at the frame's input step. Buttons are found by
// the hash of their name (a literal's is computed by the compiler), without allocating;
// a button is registered the first time it is fed, and a name whose hash another button
// already has is refused with a logged error. A button never fed reads as up.
class VirtualInput {
public:
    // Feeding. Takes effect at the next input step.
    static void SetButton(NameId name, bool held);
    static void Press(NameId name) { SetButton(name, true); }
    static void Release(NameId name) { SetButton(name, false); }
    // Down for one sampled frame, up on the next.
    static void Tap(NameId name);
    static void SetJoystick(float horizontal, float vertical);
    static void TapBack();
    static void TapPointer(Vector2 screenPosition);

    // Called at the start of every input step, before sampling (the autopilot, a script).
    static void SetFeeder(std::function<void()> feeder);

    // Reading, as sampled this frame.
    static bool GetButton(NameId name);
    static bool GetButtonDown(NameId name);
    static bool GetButtonUp(NameId name);
    static float Horizontal();
    static float Vertical();
    static bool BackDown();
    static bool PointerDown();
    static Vector2 PointerPosition();

    static void Sample();  // the engine's input step
    static void Reset();

    // For a recording of a session and its replay.
    struct ButtonSample {
        bool held = false;
        bool down = false;
        bool up = false;
        bool operator==(const ButtonSample&) const = default;
    };
    // Told after every sample, when the frame's input is known.
    static void SetSampleObserver(std::function<void()> observer);
    // Replaces feeding and sampling: each sample starts with every button up, the axes at
    // rest and no back or pointer press, then the source puts what a recording holds.
    static void SetSampleSource(std::function<void()> source);
    static void PutButton(NameId name, ButtonSample sample);
    static void PutAxes(Vector2 axes);
    static void PutBack(bool down);
    static void PutPointer(bool down, Vector2 screenPosition);
    // The buttons fed so far, in the order they were first fed, as sampled this frame.
    static size_t ButtonCount();
    static const std::string& ButtonName(size_t index);
    static ButtonSample SampledButton(size_t index);
};

}  // namespace engine
