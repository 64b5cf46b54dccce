#include "economy/spin/WheelMotion.h"

#include <algorithm>
#include <cmath>

void WheelMotion::Begin(int slot, float offset) {
    offset = std::clamp(offset, -kMaxOffset, kMaxOffset);
    speed = kStartSpeed;
    min = static_cast<float>(slot) + kAccelerateSlots;
    next = static_cast<float>(slot) + kTurnSlots + offset;
    max = next - kBrakeSlots;
    progressSpin = static_cast<float>(slot);
}

void WheelMotion::Step() {
    if (progressSpin <= min) {
        speed += kAcceleration;
    } else if (progressSpin >= max) {
        speed = speed > kLowestBrakeSpeed ? speed - kBraking : 0;
    }
    // The brake ends where it aims, not a step past it: a step past could cross into the
    // next slot and show one prize while paying another.
    progressSpin = speed > 0 ? std::min(progressSpin + speed, next) : next;
}

int WheelMotion::SlotAt(float progress) {
    const int nearest = static_cast<int>(std::floor(progress + 0.5f));
    return ((nearest % kSlots) + kSlots) % kSlots;
}
