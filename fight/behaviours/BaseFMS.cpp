/*
 * Gives the fight's state behaviours their common entry: it finds the fighter and its skeleton,
 * then plays the configured clip on track 0. Derived behaviours call it first and then test
 * baseBehavior, which stays null when the animator's object has no fighter.
 */
#include "fight/behaviours/BaseFMS.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "fight/BaseController.h"

void BaseFMS::Configure(const engine::BehaviourFields& fields) {
    fields.Read("animationClip", animationClip);
    fields.Read("loop", loop);
}

void BaseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // The search is repeated on each entry until a fighter is found; a missing skeleton alone does
    // not repeat it.
    if (!baseBehavior) {
        baseBehavior = animator.GetComponent<BaseController>();
        for (engine::Transform* child : animator.transform->children()) {
            skeletonAnimation = child->gameObject->GetComponentInChildren<engine::SkeletonAnimation>(true);
            // The first child with a skeleton in its subtree wins, so the order of the children
            // matters.
            if (skeletonAnimation) break;
        }
        if (skeletonAnimation) skeletonAnimationState = &skeletonAnimation->state();
        if (!baseBehavior || !skeletonAnimation) {
            engine::Log::Error("State behaviour on " + animator.name() + ": no fighter or no skeleton below it");
        }
    }
    // A state with no clip leaves the running animation alone.
    if (!skeletonAnimationState || animationClip.empty()) return;
    trackEntry = skeletonAnimationState->SetAnimation(0, animationClip, loop);
    if (trackEntry) trackEntry->timeScale = 1;
}
