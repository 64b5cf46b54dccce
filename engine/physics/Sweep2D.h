#pragma once

#include <optional>

#include "engine/core/Vector.h"
#include "engine/physics/Shape2D.h"

namespace engine {

// When two shapes moving in straight lines over one step first come within reach of
// each other. Each shape is given where it stands at the end of the step, with the way it
// travelled during the step (its end minus its start). The answer is the share of the
// step, 0 at its start and 1 at its end, or nothing when they stay apart.
//
// Conservative advancement on the exact distance of the two shapes: the gap closes no
// faster than their relative speed, so each advance by gap / speed cannot step over a
// contact, whatever the shapes. reach is above 0.
std::optional<float> FirstTouch(const Shape2D& a, Vector2 travelA, const Shape2D& b, Vector2 travelB, float reach);

}  // namespace engine
