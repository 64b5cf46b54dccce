/*
 * Passes VirtualInput's sampled axes through a dead zone, each axis on its own.
 */
#include "engine/input/VariableJoystick.h"

#include <cmath>

#include "engine/input/VirtualInput.h"

namespace engine {
namespace {
// The edge itself is dead, and larger values pass unscaled: with 0.25, 0.25 gives 0 and 0.5 stays
// 0.5.
float ApplyDeadZone(float value, float deadZone) { return std::fabs(value) <= deadZone ? 0.0f : value; }
}  // namespace

float VariableJoystick::Horizontal() const { return ApplyDeadZone(VirtualInput::Horizontal(), deadZone); }
float VariableJoystick::Vertical() const { return ApplyDeadZone(VirtualInput::Vertical(), deadZone); }

}  // namespace engine
