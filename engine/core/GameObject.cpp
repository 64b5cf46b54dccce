/*
 * Carries an object's active state, its component list and the lookups by path and tag. The
 * lookups walk World's list of objects, and World is told when an object's effective active state
 * changes and when a component is attached.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::NewObject(std::move(name), parent);
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* go = this; go;
         go = go->transform && go->transform->parent() ? go->transform->parent()->gameObject : nullptr) {
        if (!go->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so the call only records the flag and World
    // hears nothing.
    if (!was && now) World::OnActivated(*this);
    if (was && !now) World::OnDeactivated(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t frameMethods) {
    Component& c = *component;
    c.frameMethods_ = frameMethods;
    c.gameObject = this;
    c.transform = transform;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    // Comes last, once the component knows its object and transform and is in the list that owns
    // it.
    World::OnAttached(c);
}

int GameObject::sceneHandle() const {
    const GameObject* go = this;
    while (go->transform->parent()) go = go->transform->parent()->gameObject;
    return go->scene_;
}

// The first name may match an object at any depth, not just a root. For "Player/Gun", a Player
// whose Gun is absent or inactive is passed over and the search goes on with the next Player.
GameObject* GameObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Without a slash, npos + 1 would wrap to 0 and make rest the whole path.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& object : World::Objects()) {
        if (!object->IsAlive() || object->IsDestroyPending() || object->name != first) continue;
        if (!object->activeInHierarchy()) continue;
        if (rest.empty()) return object.get();
        Transform* found = object->transform->Find(rest);
        if (found && found->gameObject->activeInHierarchy()) return found->gameObject;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> found;
    for (const auto& object : World::Objects()) {
        if (!object->IsDestroyPending() && object->tag == t && object->activeInHierarchy())
            found.push_back(object.get());
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    for (const auto& object : World::Objects()) {
        if (!object->IsDestroyPending() && object->tag == t && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

}  // namespace engine
