/*
 * Answers overlap queries and passes gravity and layer settings on to PhysicsWorld. A query builds
 * a probe shape and hands it to Overlapping, which narrows the world's colliders by layer mask,
 * participation, bounding box and exact gap. Single-result queries stop at the first hit, so they
 * return the earliest created match, not the nearest; OverlapCircleAll collects every hit.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape2D.h"

namespace engine {
namespace {

bool ValidLayers(const char* what, int layer1, int layer2) {
    auto valid = [](int layer) { return layer >= 0 && layer < LayerMask::kLayers; };
    if (valid(layer1) && valid(layer2)) return true;
    Log::Error(std::string("Physics2D.") + what + ": layer out of range (" + std::to_string(layer1) + ", " +
               std::to_string(layer2) + ")");
    return false;
}

bool InMask(int layer, int layerMask) {
    // The range check comes first because a shift by a negative count is undefined. The cast below
    // makes a mask of -1 all ones, so it matches every valid layer.
    if (layer < 0 || layer >= LayerMask::kLayers) return false;
    return ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// Calls found(collider) for each collider touching the probe, in creation order, until it
// returns false.
template <class Found>
void Overlapping(const Shape2D& probe, int layerMask, const Found& found) {
    const Vector2 lo = probe.Min();
    const Vector2 hi = probe.Max();
    for (Collider2D* collider : PhysicsWorld::Colliders()) {
        // These tests come before Placed(), which may have to rebuild the collider's shape.
        if (!InMask(collider->gameObject->layer, layerMask) || !PhysicsWorld::Participates(*collider)) continue;
        const Collider2D::Placement& placed = collider->Placed();
        const Vector2 min = placed.min;
        const Vector2 max = placed.max;
        // Strict comparisons keep boxes that just meet: a probe ending at x = 1 and a collider
        // starting there go on to the gap test, where a gap of 0 is a hit.
        if (min.x > hi.x || lo.x > max.x || min.y > hi.y || lo.y > max.y) continue;
        if (Shape2D::Gap(probe, placed.shape) > 0) continue;
        if (!found(collider)) return;
    }
}

Collider2D* First(const Shape2D& probe, int layerMask) {
    Collider2D* first = nullptr;
    Overlapping(probe, layerMask, [&first](Collider2D* collider) {
        first = collider;
        return false;
    });
    return first;
}

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld::Gravity(); }
void Physics2D::SetGravity(Vector2 value) { PhysicsWorld::SetGravity(value); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayers("IgnoreLayerCollision", layer1, layer2)) return;
    PhysicsWorld::SetLayersIgnored(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Out-of-range layers are logged and answer false, as a colliding pair does.
    if (!ValidLayers("GetIgnoreLayerCollision", layer1, layer2)) return false;
    return !PhysicsWorld::LayersCollide(layer1, layer2);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // A negative radius becomes 0, which asks about the single point as OverlapPoint does.
    return First(Shape2D::Circle(point, std::max(0.0f, radius)), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    OverlapCircleAll(point, radius, found, layerMask);
    return found;
}

int Physics2D::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& found, int layerMask) {
    // The caller's vector is emptied first, so it ends up with this query's hits alone and can be
    // reused between calls.
    found.clear();
    Overlapping(Shape2D::Circle(point, std::max(0.0f, radius)), layerMask, [&found](Collider2D* collider) {
        found.push_back(collider);
        return true;
    });
    return static_cast<int>(found.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return First(Shape2D::Circle(point, 0), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return First(Shape2D::Box(point, size, angle), layerMask);
}

}  // namespace engine
