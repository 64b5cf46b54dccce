/*
 * Replaces the data of the skeleton found on this object at Start; when the skeleton or the new
 * data is absent, it logs an error and changes nothing.
 */
#include "fight/effects/ChangeSkeletonDataAtRuntime.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ChangeSkeletonDataAtRuntime::Start() { skeletonAnim = GetComponent<engine::SkeletonAnimation>(); }

void ChangeSkeletonDataAtRuntime::ChangeData() {
    if (!skeletonAnim || !skeletonData) {
        engine::Log::Error("ChangeSkeletonDataAtRuntime on " + gameObject->name + " needs a skeleton and data");
        return;
    }
    // Tracks go first, so no entry made from the old data is still playing when the new data
    // arrives.
    skeletonAnim->state().ClearTracks();
    skeletonAnim->SetSkeletonData(skeletonData);
}
