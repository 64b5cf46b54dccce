#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// A behaviour attached to a game object. Hooks, in the order the engine calls them:
// Awake (first activation), OnEnable (every activation), Start (before the first
// update), FixedUpdate / Update / LateUpdate, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D* /*collision*/) {}
    virtual void OnParticleCollision(GameObject* /*other*/) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enableCalled_; }

    // Routines. A routine belongs to this component; deactivating the object ends it.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Calls a method of this component's table by name after a game-time delay.
    void Invoke(std::string_view methodName, float delay);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking(const std::string& methodName = {}) const;

    // Calls a method by name; false when the component's table has none.
    bool CallMethod(std::string_view name, const MethodArg& arg = {});
    virtual const MethodTable& Methods() const { return StaticMethods(); }
    static const MethodTable& StaticMethods() { return MethodTable::Empty(); }

    // Shortcuts to the object's own.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Which of the per-frame methods a class overrides, so the frame loop walks only the
    // components that have something to run (see FrameMethodsOf).
    enum FrameMethod : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryFrameMethod = 7 };

protected:
    Component() = default;
    // Components without frame hooks (Transform) are skipped by the frame loop.
    void SetReceivesFrames(bool value) { receivesFrames_ = value; }

private:
    friend class GameObject;
    friend class World;
    Routine InvokeAfter(const MethodTable::Invoker* method, float delay);
    void SetEnableCalled(bool value);

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool receivesFrames_ = true;
    uint8_t frameMethods_ = kEveryFrameMethod;
    size_t registryIndex_ = 0;
};

namespace detail {
// Naming T::Update finds Component's own only when no class from T up to Component
// declares one. A declaration that cannot be named from here (protected, private,
// overloaded) fails the test, so it counts as an override: the guess errs towards a call.
using FrameMethodPointer = void (Component::*)();
template <class T>
concept InheritsFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<FrameMethodPointer>;
};
template <class T>
concept InheritsUpdate = requires {
    { &T::Update } -> std::same_as<FrameMethodPointer>;
};
template <class T>
concept InheritsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<FrameMethodPointer>;
};
}  // namespace detail

// The per-frame methods a component class overrides.
template <class T>
constexpr uint8_t FrameMethodsOf() {
    return static_cast<uint8_t>((detail::InheritsFixedUpdate<T> ? 0 : Component::kFixedUpdate) |
                                (detail::InheritsUpdate<T> ? 0 : Component::kUpdate) |
                                (detail::InheritsLateUpdate<T> ? 0 : Component::kLateUpdate));
}

}  // namespace engine

// The template members are defined in GameObject.h, which includes this header.
