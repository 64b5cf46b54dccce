#pragma once

#include <array>

#include "engine/core/Vector.h"

namespace engine {

// A collider's shape in world space: a core (a point, a segment or a convex
// quadrilateral) grown by a radius. Circles are a point, capsules a segment and boxes a
// quadrilateral, so one distance routine serves every pair of shapes.
struct Shape2D {
    std::array<Vector2, 4> points{};
    int count = 1;
    float radius = 0;

    static Shape2D Circle(Vector2 center, float radius);
    static Shape2D Capsule(Vector2 a, Vector2 b, float radius);
    // Corners in order around the edge, either winding.
    static Shape2D Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    static Shape2D Box(Vector2 center, Vector2 size, float angleDegrees);

    // The same shape moved by offset.
    Shape2D Translated(Vector2 offset) const;
    Vector2 Min() const;
    Vector2 Max() const;

    // Distance between the two surfaces: 0 or less when they touch or overlap.
    static float Gap(const Shape2D& a, const Shape2D& b);
};

}  // namespace engine
