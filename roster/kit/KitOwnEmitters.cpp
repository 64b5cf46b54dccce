/*
 * Gives a fighter an extra emitter and launches projectiles from wherever it then is; the pointer
 * that Add returns is what Fire expects.
 */
#include "roster/kit/KitOwnEmitters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "roster/kit/KitPatterns.h"
#include "roster/kit/KitState.h"

namespace KitOwnEmitters {

engine::Transform* Add(engine::GameObject& root, const OwnEmitterLaunch& launch) {
    engine::Transform* emitter = engine::GameObject::Create(launch.emitter, root.transform)->transform;
    // Local to the root, so the emitter follows the fighter as it moves.
    emitter->SetLocalPosition(launch.at);
    return emitter;
}

void Fire(BaseController& fighter, KitState& kit, const OwnEmitterLaunch& launch, const engine::Transform* emitter) {
    if (!emitter) {
        engine::Log::Error("Fighter kit " + kit.definition().name + ": no emitter \"" + launch.emitter +
                           "\"; its launch is skipped");
        return;
    }
    KitPatterns::ProjectileFrom(fighter, kit, launch.projectile, *emitter);
}

}  // namespace KitOwnEmitters
