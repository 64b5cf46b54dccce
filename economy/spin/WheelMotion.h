#pragma once

// The lucky wheel's turn, in slots: it starts on the rolled slot's own angle, speeds up over
// the first 40 slots, keeps its speed for about two and brakes over the last 78, coming to
// rest about 15 turns on, at most 0.4 slot to either side of the rolled slot's middle. The
// last step ends where the brake aims, so the wheel always rests inside the slot it pays.
struct WheelMotion {
    static constexpr int kSlots = 8;
    static constexpr float kDegreesPerSlot = 45;
    static constexpr float kStepSeconds = 0.02f;
    static constexpr float kStartSpeed = 0.02f;
    static constexpr float kAcceleration = 0.02f;
    static constexpr float kBraking = 0.01f;
    static constexpr float kLowestBrakeSpeed = 0.02f;
    static constexpr float kAccelerateSlots = 40;
    static constexpr float kTurnSlots = 120;  // 15 turns
    static constexpr float kBrakeSlots = 78;
    static constexpr float kMaxOffset = 0.4f;

    float speed = 0;
    float min = 0;
    float next = 0;
    float max = 0;
    float progressSpin = 0;  // the wheel's position, in slots

    // offset: where in the slot the wheel comes to rest, from -kMaxOffset to kMaxOffset.
    void Begin(int slot, float offset);
    bool Turning() const { return progressSpin < next; }
    void Step();
    // The wheel's Z angle (it turns clockwise).
    float Angle() const { return -kDegreesPerSlot * progressSpin; }
    // The slot under the pointer at a position.
    static int SlotAt(float progress);
};
