#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// A named node of the scene: tag, layer, active flag, a Transform and components.
class GameObject : public Object {
public:
    // A new object in the active scene (or under parent), active. Owned by the world.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform* transform = nullptr;

    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Created on an active object, a component wakes at once (Awake, OnEnable); on an
    // inactive one, when the object first becomes active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = component.get();
        Attach(std::move(component), FrameMethodsOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyPending()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) found.push_back(t);
        }
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform->children()) {
            if (T* found = child->gameObject->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go;
             go = go->transform->parent() ? go->transform->parent()->gameObject : nullptr) {
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever what GetComponent can find here may have changed (a component added,
    // queued for destruction or removed), so a caller can keep what it found until then.
    uint64_t componentsVersion() const { return componentsVersion_; }

    // The first active object with this name, or the path "Root/Child/Leaf".
    static GameObject* Find(std::string_view nameOrPath);
    // Every active object with this tag, in creation order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    // Which scene holds the object's root: 0 is the one kept across scene switches.
    int sceneHandle() const;

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component, uint8_t frameMethods);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (Transform* child : transform->children()) child->gameObject->CollectInChildren(found, includeInactive);
    }

    bool activeSelf_ = true;
    int scene_ = 1;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentsVersion_ = 0;
};

// Finds the first component of a type in creation order, across every loaded scene;
// one on an inactive object only when asked. A disabled component is found too.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/World.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject->GetComponentInParent<T>();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Component* c : World::ComponentsInOrder()) {
        if (!c || c->IsDestroyPending()) continue;
        if (!includeInactive && !c->gameObject->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Component* c : World::ComponentsInOrder()) {
        if (!c || c->IsDestroyPending()) continue;
        if (!includeInactive && !c->gameObject->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

}  // namespace engine
