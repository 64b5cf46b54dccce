#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "roster/kit/KitDefinition.h"

class BaseController;
class KitState;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A launch from an emitter of a kit's own, beside the fighter base's two (trnTuluc1,
// trnSkill2_1, ...): the emitter is a child of the fighter's root where the template places
// it, and the launch is placed at it and aimed from it.
struct OwnEmitterLaunch {
    std::string emitter{};  // the template child's name
    engine::Vector3 at{};   // its place on the fighter
    ProjectileDef projectile{};
};

namespace KitOwnEmitters {

// The launch's emitter, a child of the root at its place.
engine::Transform* Add(engine::GameObject& root, const OwnEmitterLaunch& launch);
// The launch from its emitter, on a pooled copy of its own; nothing, logged, without the emitter.
void Fire(BaseController& fighter, KitState& kit, const OwnEmitterLaunch& launch, const engine::Transform* emitter);

}  // namespace KitOwnEmitters
