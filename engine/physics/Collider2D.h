#pragma once

#include <cstdint>

#include "engine/core/Component.h"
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

    virtual Shape2D WorldShape() const = 0;
    uint64_t creationOrder() const { return creationOrder_; }

    void Awake() override;
    void OnDisable() override;

protected:
    Collider2D();

private:
    uint64_t creationOrder_;
    bool registered_ = false;
};

}  // namespace engine
