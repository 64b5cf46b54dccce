/*
 * Shows a pooled effect turned to lie along the line between two points, with Toward giving the
 * direction.
 */
#include "roster/kit/KitTurnedEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "fight/FightServices.h"
#include "roster/kit/KitPatterns.h"

namespace KitPatterns {

engine::GameObject* ShowTurned(const std::string& key, engine::Vector3 position, engine::Vector3 from,
                               engine::Vector3 to) {
    engine::GameObject* copy = FightServices::GetPooledObject(key);
    if (!copy) return nullptr;
    const engine::Vector3 along = Toward(from, to);
    copy->transform->SetPosition(position);
    // From (0, 0) to (0, 2) the direction is (0, 1) and the angle 90 degrees; a zero direction
    // gives 0.
    copy->transform->SetEulerAngles({0, 0, engine::Mathf::Atan2Deg(along.y, along.x)});
    copy->SetActive(true);
    return copy;
}

}  // namespace KitPatterns
