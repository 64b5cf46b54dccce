/*
 * Creates and toggles the extra glow objects of a fighter. Each is a child of the root on the
 * root's layer, placed relative to it and inactive until shown.
 */
#include "roster/kit/KitChargeObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

namespace KitChargeObjects {

engine::GameObject* Add(engine::GameObject& root, const char* name, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, root.transform);
    object->layer = root.layer;
    object->transform->SetLocalPosition(at);
    object->AddComponent<engine::ParticleSystem>();
    object->SetActive(false);
    return object;
}

void Show(engine::GameObject* object, bool shown) {
    // Leaves an object already in the wanted state untouched.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace KitChargeObjects
