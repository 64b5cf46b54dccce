#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Animator*> animators;
    std::vector<SkeletonComponent*> skeletons;
    bool running = false;
    bool hooked = false;
};

Registry& R() {
    static Registry registry;
    return registry;
}

// Removal while the phase runs leaves a hole, so that the running loop's indices hold.
template <class T>
void Drop(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (R().running) {
        *it = nullptr;
    } else {
        list.erase(it);
    }
}

template <class T>
void Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

}  // namespace

void AnimationSystem::EnsureHooked() {
    if (R().hooked) return;
    R().hooked = true;
    Engine::SetHook(Engine::Phase::Animation, "anim", [] { Run(); });
}

void AnimationSystem::Add(Animator& animator) {
    EnsureHooked();
    R().animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) { Drop(R().animators, &animator); }

void AnimationSystem::Add(SkeletonComponent& skeleton) {
    EnsureHooked();
    R().skeletons.push_back(&skeleton);
}

void AnimationSystem::Remove(SkeletonComponent& skeleton) { Drop(R().skeletons, &skeleton); }

void AnimationSystem::Run() {
    auto& r = R();
    r.running = true;
    // The clock keeps whole microseconds; a frame's step read back as float seconds rounds to them exactly.
    const int64_t scaled = SecondsToMicros(Time::deltaTime());
    const int64_t unscaled = SecondsToMicros(Time::unscaledDeltaTime());
    // Objects created during the phase join from the next frame.
    const size_t animatorCount = r.animators.size();
    for (size_t i = 0; i < animatorCount; ++i) {
        Animator* animator = r.animators[i];
        if (animator && animator->isActiveAndEnabled()) animator->Step(scaled, unscaled);
    }
    const size_t skeletonCount = r.skeletons.size();
    for (size_t i = 0; i < skeletonCount; ++i) {
        SkeletonComponent* skeleton = r.skeletons[i];
        if (skeleton && skeleton->isActiveAndEnabled()) skeleton->Advance(scaled, unscaled);
    }
    r.running = false;
    Compact(r.animators);
    Compact(r.skeletons);
}

}  // namespace engine
