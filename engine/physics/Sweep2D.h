#pragma once

#include <optional>

#include "engine/core/Vector.h"
#include "engine/physics/Shape2D.h"

namespace engine {

// A shape where it stands at the end of a step, the corners of the box around it (its
// Min() and Max()), and the way it travelled during the step (its end minus its start).
struct SweptShape {
    const Shape2D& shape;
    Vector2 min, max;
    Vector2 travel;
};

// When two shapes moving in straight lines over one step first come within reach of
// each other. The answer is the share of the
// step, 0 at its start and 1 at its end, or nothing when they stay apart.
//
// Conservative advancement on the exact distance of the two shapes: the gap closes no
// faster than their relative speed, so each advance by gap / speed cannot step over a
// contact, whatever the shapes. reach is above 0.
std::optional<float> FirstTouch(const SweptShape& a, const SweptShape& b, float reach);

}  // namespace engine
