#pragma once

#include <memory>
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class AnimationState;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine
class BaseController;

// Base of the player's state behaviours: plays the state's skeleton animation on entry.
// The fighter and its skeleton are found on the first entry and kept.
class BaseFMS : public engine::StateMachineBehaviour {
public:
    BaseController* baseBehavior = nullptr;
    std::string animationClip;
    bool loop = false;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    engine::AnimationState* skeletonAnimationState = nullptr;
    std::shared_ptr<engine::TrackEntry> trackEntry;

    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
