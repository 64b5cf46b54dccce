/*
 * Builds the two template parts that do not depend on the kit's class: a hit box object and the
 * animator controller with the kit's clips. AddParts in the header calls AddHitBox for each box of
 * the definition, then puts the trigger classes on the results.
 */
#include "roster/kit/KitTemplate.h"

#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "fight/FightLayers.h"

namespace KitTemplate {

engine::GameObject* AddHitBox(engine::GameObject& root, const HitBoxDef& box, bool playerSide) {
    engine::GameObject* object = engine::GameObject::Create(box.name, root.transform);
    object->layer = FightLayers::Layer(playerSide ? FightLayers::AttBoxPlayer : FightLayers::AttBoxEnemy);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->size = box.size;
    collider->offset = box.offset;
    collider->isTrigger = true;
    // Left off, so the box touches nothing until it is switched on.
    object->SetActive(false);
    return object;
}

std::shared_ptr<const engine::AnimatorController> Controller(const std::string& basePath,
                                                             const KitDefinition& definition) {
    return engine::AnimatorController::LoadWithClips(basePath, definition.name, definition.clips);
}

}  // namespace KitTemplate
