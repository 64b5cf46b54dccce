/*
 * Takes the head off the skeleton at Start and puts it back when OnSlot is called; without a
 * skeleton OnSlot does nothing.
 */
#include "fight/effects/OnOffSlotSkeleton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// Serves as both slot and attachment name, so the rig must use it for both.
constexpr const char* kHead = "head";
}

void OnOffSlotSkeleton::Start() {
    skeleton = GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) {
        engine::Log::Error("OnOffSlotSkeleton on " + gameObject->name + " has no skeleton");
        return;
    }
    skeleton->skeleton().SetAttachment(kHead, "");
}

void OnOffSlotSkeleton::OnSlot() {
    if (skeleton) skeleton->skeleton().SetAttachment(kHead, kHead);
}
