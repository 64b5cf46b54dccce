#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. The shape follows the object's transform: position,
// rotation and lossy scale all apply, so a negative x scale mirrors the offset. The
// collider takes part in contacts and queries while it is enabled, its object is active
// and its body (if any) is simulated; disabling or deactivating it ends its contacts.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset;
    // A trigger reports contacts (OnTriggerEnter2D) and stops nothing.
    bool isTrigger = false;

    // The body on this object or the nearest one above it; null when there is none.
    Rigidbody2D* attachedRigidbody() const;
    Bounds bounds() const;

    // The shape where the collider stands now, with the corners of the box around it.
    // Made again only when the transform, a parent's or the collider's own figures change.
    struct Placement {
        Shape2D shape;
        Vector2 min, max;
    };
    const Placement& Placed() const;
    const Shape2D& WorldShape() const { return Placed().shape; }
    uint64_t creationOrder() const { return creationOrder_; }

    void Awake() override;
    void OnDisable() override;

protected:
    Collider2D();

    // The collider's own figures its shape is made of besides the transform (offset and
    // size, radius or direction), so that the shape is made again when one is edited.
    using ShapeFigures = std::array<float, 5>;
    virtual ShapeFigures Figures() const = 0;
    // The shape is made in two steps: first what stays as it is while only the root of the
    // hierarchy moves (points worked out short of the root's position, and the figures in
    // world units), then the shape at the root's position.
    struct Unplaced {
        std::array<Vector3, 4> points{};
        Vector2 axis;
        float half = 0;
        float radius = 0;
    };
    virtual Unplaced MakeUnplaced() const = 0;
    virtual Shape2D Place(const Unplaced& unplaced, Vector3 rootPosition) const = 0;

private:
    struct ShapeCache {
        uint64_t transformStamp = 0;  // no transform has stamp 0: made on first use
        ShapeFigures figures{};
        // What the unplaced shape was made from besides the figures.
        const Transform* root = nullptr;
        uint64_t belowRootStamp = 0;
        Quaternion rootRotation;
        Vector3 rootScale;
        Unplaced unplaced;
        Placement placed;
    };
    struct BodyCache {
        uint64_t bodiesVersion = 0;
        uint64_t parentingVersion = 0;
        bool valid = false;
        Rigidbody2D* body = nullptr;
    };

    uint64_t creationOrder_;
    bool registered_ = false;
    mutable ShapeCache shapeCache_;
    mutable BodyCache bodyCache_;
};

}  // namespace engine
