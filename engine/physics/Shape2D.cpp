#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    const float v = Cross(b - a, c - a);
    return (v > 0) - (v < 0);
}

// p is known to lie on the line through a and b.
bool WithinSpan(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Touching and collinear overlap count; a segment may be a single point.
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const int o1 = Orientation(a, b, c);
    const int o2 = Orientation(a, b, d);
    const int o3 = Orientation(c, d, a);
    const int o4 = Orientation(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && WithinSpan(a, b, c)) || (o2 == 0 && WithinSpan(a, b, d)) || (o3 == 0 && WithinSpan(c, d, a)) ||
           (o4 == 0 && WithinSpan(c, d, b));
}

// Distances are compared squared and the square root taken once, of the smallest: the root
// keeps the order, so the answer is the root of each that the smallest would have been.
float PointSegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = Vector2::Dot(ab, ab);
    const float t = length2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / length2) : 0.0f;
    return (a + ab * t - p).sqrMagnitude();
}

float SegmentDistanceSquared(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (SegmentsIntersect(a, b, c, d)) return 0;
    return std::min({PointSegmentDistanceSquared(a, c, d), PointSegmentDistanceSquared(b, c, d),
                     PointSegmentDistanceSquared(c, a, b), PointSegmentDistanceSquared(d, a, b)});
}

bool QuadContains(const Shape2D& quad, Vector2 p) {
    float area2 = 0;
    for (int i = 0; i < 4; ++i) area2 += Cross(quad.points[i], quad.points[(i + 1) % 4]);
    // A quadrilateral squashed flat (a zero scale) has no inside; its edges still count.
    if (std::abs(area2) < 1e-12f) return false;
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross(quad.points[(i + 1) % 4] - quad.points[i], p - quad.points[i]);
        positive |= side > 0;
        negative |= side < 0;
    }
    return !(positive && negative);
}

int EdgeCount(const Shape2D& s) { return s.count == 4 ? 4 : 1; }

std::pair<Vector2, Vector2> Edge(const Shape2D& s, int i) {
    if (s.count == 4) return {s.points[i], s.points[(i + 1) % 4]};
    return {s.points[0], s.points[s.count - 1]};
}

float CoreDistance(const Shape2D& a, const Shape2D& b) {
    if (a.count == 4 && QuadContains(a, b.points[0])) return 0;
    if (b.count == 4 && QuadContains(b, a.points[0])) return 0;
    // Starting from infinity, what stays of it (only undefined distances, or distances beyond
    // the largest float) comes out as the largest float.
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < EdgeCount(a); ++i) {
        const auto [p, q] = Edge(a, i);
        for (int j = 0; j < EdgeCount(b); ++j) {
            const auto [r, s] = Edge(b, j);
            best = std::min(best, SegmentDistanceSquared(p, q, r, s));
        }
    }
    return std::min(std::numeric_limits<float>::max(), std::sqrt(best));
}

}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.points[0] = center;
    s.count = 1;
    s.radius = radius;
    return s;
}

Shape2D Shape2D::Capsule(Vector2 a, Vector2 b, float radius) {
    Shape2D s;
    s.points[0] = a;
    s.points[1] = b;
    s.count = 2;
    s.radius = radius;
    return s;
}

Shape2D Shape2D::Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    Shape2D s;
    s.points = {a, b, c, d};
    s.count = 4;
    return s;
}

Shape2D Shape2D::Box(Vector2 center, Vector2 size, float angleDegrees) {
    const float rad = angleDegrees * Mathf::Deg2Rad;
    const Vector2 u = Vector2{std::cos(rad), std::sin(rad)} * (size.x * 0.5f);
    const Vector2 v = Vector2{-std::sin(rad), std::cos(rad)} * (size.y * 0.5f);
    return Quad(center - u - v, center + u - v, center + u + v, center - u + v);
}

Shape2D Shape2D::Translated(Vector2 offset) const {
    Shape2D moved = *this;
    for (int i = 0; i < count; ++i) moved.points[i] = points[i] + offset;
    return moved;
}

Vector2 Shape2D::Min() const {
    Vector2 m = points[0];
    for (int i = 1; i < count; ++i) m = {std::min(m.x, points[i].x), std::min(m.y, points[i].y)};
    return m - Vector2{radius, radius};
}

Vector2 Shape2D::Max() const {
    Vector2 m = points[0];
    for (int i = 1; i < count; ++i) m = {std::max(m.x, points[i].x), std::max(m.y, points[i].y)};
    return m + Vector2{radius, radius};
}

float Shape2D::Gap(const Shape2D& a, const Shape2D& b) { return CoreDistance(a, b) - a.radius - b.radius; }

}  // namespace engine
