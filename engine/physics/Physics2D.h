#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Collider2D;

// Settings and queries of the 2D physics.
//
// Contacts are found in each fixed step, after FixedUpdate: bodies move, dynamic bodies
// are stopped by solid colliders, then every pair of colliders that begins to touch is
// reported once: OnTriggerEnter2D when either is a trigger, OnCollisionEnter2D when
// neither is. Pairs go in the creation order of their older collider, then of their
// younger one, and the older side is told first. Each side's report goes to the active,
// enabled components of the collider's object and, after them, of its body's object
// when that is another one. Any pair is reported, bodies or none, kinematic or not,
// except two colliders of one object or of one body and layers the matrix keeps apart.
//
// A body whose collisionDetectionMode is Continuous is swept: a pair in which either side
// belongs to such a body, apart at the end of the step, is also tested along both bodies'
// straight paths since the step before (however they moved), and a contact found there is
// reported in that step, once, like any other. The sweep moves nothing back.
//
// A callback may deactivate, disable or destroy either side. From that moment the pair
// counts as gone: the remaining components of both sides are not told of it, and a
// collider that left (deactivated or disabled) begins a new contact when it comes back.
// An object marked for destruction gets no further reports and is found by no query.
//
// Queries look at the colliders where they are now, triggers included, and return them
// in creation order; disabled colliders, inactive objects and unsimulated bodies are
// left out. A collider on a layer outside 0 to 31 matches no mask.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"

    static Vector2 gravity();  // (0, -9.81) until set
    static void SetGravity(Vector2 value);

    // Every pair of layers meets until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The first collider (the oldest) touching the circle, or null.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    // The same into a buffer the caller keeps, emptied first, so that a query made every
    // step allocates nothing once the buffer has room; returns how many were found.
    static int OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& found,
                                int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    // A box of size centred on point, turned by angle degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
