#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/IndexSet.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

// Owns every game object and runs the per-frame hooks of their components.
class World {
public:
    static constexpr int kPersistentScene = 0;

    static GameObject* NewObject(std::string name, Transform* parent);
    static const std::vector<Component*>& ComponentsInOrder();
    static const std::vector<std::unique_ptr<GameObject>>& Objects();

    // While a construction scope is open (a scene or a template being built), objects
    // and components that become active wake only when the outermost scope closes, so
    // the builder sets every field first.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    static void OnAttached(Component& component);
    // Puts a component in or out of the per-frame walks after its enabled or started state
    // changed.
    static void RefreshWalks(const Component& component);
    static void OnActivated(GameObject& object);
    static void OnDeactivated(GameObject& object);
    static void QueueDestroy(Object& object);

    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void FlushDestroyed();  // end of frame

    static int activeScene();
    static void SetActiveScene(int handle);
    static void MoveToScene(GameObject& root, int handle);
    static void DestroySceneNow(int handle);
    static void Reset();  // destroys everything, with callbacks

private:
    static void RunStartedHook(IndexSet& walk, void (Component::*hook)());
    static void ForgetWalks(size_t registryIndex);
    static void WakeTree(GameObject& object);
    static void WakeComponent(Component& component);
    static void SleepTree(GameObject& object);
    static void DestroyObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
    static void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    static void DestroyRoots(const std::function<bool(const GameObject&)>& belongs);
    static void CompactComponents();
};

}  // namespace engine
