/*
 * Restarts the clip on track 0, unlooped, each time the object is enabled, and takes the skeleton
 * off the time scale.
 */
#include "fight/effects/SkeletonClipEffect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SkeletonClipEffect::OnEnable() {
    if (!skeletonAnim) {
        engine::Log::Error("SkeletonClipEffect on " + gameObject->name + " has no skeleton");
        return;
    }
    skeletonAnim->state().SetAnimation(0, anim, false);
    skeletonAnim->ignoreTimeScale = true;
}
