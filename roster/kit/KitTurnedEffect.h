#pragma once

#include <string>

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

namespace KitPatterns {

// A pooled copy placed, turned about the forward axis to the angle of the line from `from`
// to `to` (angle 0 when the two meet), then switched on; null, with the pool's logged error,
// when the pool has none.
engine::GameObject* ShowTurned(const std::string& key, engine::Vector3 position, engine::Vector3 from,
                               engine::Vector3 to);

}  // namespace KitPatterns
