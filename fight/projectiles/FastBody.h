#pragma once

namespace engine {
class Component;
class Rigidbody2D;
}  // namespace engine

// The body a flying skill moves on: the one its template set, else the one on its own
// object, swept by the physics so that the skill cannot fly through a fighter or another
// skill between two physics steps. Null when there is none.
engine::Rigidbody2D* FastBodyOf(engine::Component& projectile, engine::Rigidbody2D* templateBody);
