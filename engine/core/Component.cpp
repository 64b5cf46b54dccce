/*
 * Gives a component its enable switch, its routines and its calls by method name. Routines and
 * delayed calls are handed to RoutineScheduler with the component as their owner, and starting
 * either is refused with a logged error while the object is inactive. A flag records whether
 * OnEnable is in force, and World is told of each change to it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake, or while the object is inactive, only the wish is stored and no hook runs
    // here.
    if (!awoken_ || !gameObject->activeInHierarchy()) return;
    if (value && !enableCalled_) {
        // The flag changes before the hook runs, so an OnEnable that calls SetEnabled(false) gets
        // its OnDisable at once, nested inside it.
        SetEnableCalled(true);
        OnEnable();
    } else if (!value && enableCalled_) {
        SetEnableCalled(false);
        OnDisable();
    }
}

void Component::SetEnableCalled(bool value) {
    enableCalled_ = value;
    World::RefreshWalks(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject->activeInHierarchy()) {
        Log::Error("StartCoroutine: \"" + gameObject->name + "\" is inactive; the routine does not run");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) { RoutineScheduler::Stop(routine); }

void Component::StopAllCoroutines() { RoutineScheduler::StopAll(*this); }

// The method is found once, when the call is asked for: a class's table lives as long as
// the program.
Routine Component::InvokeAfter(const MethodTable::Invoker* method, float delay) {
    co_await WaitForSeconds(delay);
    (*method)(*this, MethodArg{});
}

void Component::Invoke(std::string_view methodName, float delay) {
    const MethodTable::Invoker* method = Methods().Find(methodName);
    if (!method) {
        Log::Error("Invoke: \"" + gameObject->name + "\" has no method \"" + std::string(methodName) + "\"");
        return;
    }
    if (!gameObject->activeInHierarchy()) {
        Log::Error("Invoke: \"" + gameObject->name + "\" is inactive; \"" + std::string(methodName) +
                   "\" is not called");
        return;
    }
    // A negative delay counts as 0. The method name goes along with the routine, as CancelInvoke
    // and IsInvoking ask by name.
    RoutineScheduler::Start(*this, InvokeAfter(method, delay < 0 ? 0 : delay), methodName);
}

void Component::CancelInvoke() { RoutineScheduler::StopInvokes(*this, {}); }

void Component::CancelInvoke(const std::string& methodName) {
    // An empty name cancels nothing here; cancelling everything is left to the overload without a
    // name.
    if (!methodName.empty()) RoutineScheduler::StopInvokes(*this, methodName);
}

bool Component::IsInvoking(const std::string& methodName) const {
    return RoutineScheduler::IsInvoking(*this, methodName);
}

bool Component::CallMethod(std::string_view name, const MethodArg& arg) {
    const auto* invoker = Methods().Find(name);
    if (!invoker) return false;
    (*invoker)(*this, arg);
    return true;
}

const std::string& Component::name() const { return gameObject->name; }
const std::string& Component::tag() const { return gameObject->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject->tag == t; }

}  // namespace engine
