/*
 * Plays a clip once per showing and deactivates the object through the entry's end callback. The
 * entry is kept so that the callback can be detached before a replay or when the object is
 * disabled.
 */
#include "fight/effects/SkeletonEffectRun.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SkeletonEffectRun::Awake() { skeletonEffect = GetComponent<engine::SkeletonAnimation>(); }

void SkeletonEffectRun::OnEnable() {
    if (!skeletonEffect) {
        engine::Log::Error("SkeletonEffectRun on " + gameObject->name + " has no skeleton");
        return;
    }
    // The previous showing's entry ends when the new clip replaces it; that end is not ours.
    Release();
    entry_ = skeletonEffect->state().SetAnimation(0, animRun, false);
    if (!entry_) return;
    engine::GameObject* self = gameObject;
    entry_->onEnd = [self](engine::TrackEntry&) {
        engine::Log::Debug("An animation ended!");
        self->SetActive(false);
    };
}

void SkeletonEffectRun::OnDisable() { Release(); }

void SkeletonEffectRun::Release() {
    // The callback is cleared before the pointer is dropped, because the animation state can still
    // hold the entry and end it later.
    if (entry_) entry_->onEnd = nullptr;
    entry_.reset();
}
