/*
 * Chooses the body and changes its collision mode in place; callers keep the result and must check
 * it for null.
 */
#include "fight/projectiles/FastBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

engine::Rigidbody2D* FastBodyOf(engine::Component& projectile, engine::Rigidbody2D* templateBody) {
    engine::Rigidbody2D* body = templateBody ? templateBody : projectile.GetComponent<engine::Rigidbody2D>();
    if (body) body->collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;
    return body;
}
