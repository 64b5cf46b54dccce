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
    if (layer < 0 || layer >= LayerMask::kLayers) return false;
    return ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

std::vector<Collider2D*> Overlapping(const Shape2D& probe, int layerMask, bool firstOnly) {
    std::vector<Collider2D*> found;
    const Vector2 lo = probe.Min();
    const Vector2 hi = probe.Max();
    for (Collider2D* collider : PhysicsWorld::Colliders()) {
        if (!InMask(collider->gameObject->layer, layerMask) || !PhysicsWorld::Participates(*collider)) continue;
        const Shape2D shape = collider->WorldShape();
        const Vector2 min = shape.Min();
        const Vector2 max = shape.Max();
        if (min.x > hi.x || lo.x > max.x || min.y > hi.y || lo.y > max.y) continue;
        if (Shape2D::Gap(probe, shape) > 0) continue;
        found.push_back(collider);
        if (firstOnly) break;
    }
    return found;
}

Collider2D* First(const Shape2D& probe, int layerMask) {
    const auto found = Overlapping(probe, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld::Gravity(); }
void Physics2D::SetGravity(Vector2 value) { PhysicsWorld::SetGravity(value); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayers("IgnoreLayerCollision", layer1, layer2)) return;
    PhysicsWorld::SetLayersIgnored(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayers("GetIgnoreLayerCollision", layer1, layer2)) return false;
    return !PhysicsWorld::LayersCollide(layer1, layer2);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return First(Shape2D::Circle(point, std::max(0.0f, radius)), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return Overlapping(Shape2D::Circle(point, std::max(0.0f, radius)), layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return First(Shape2D::Circle(point, 0), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return First(Shape2D::Box(point, size, angle), layerMask);
}

}  // namespace engine
