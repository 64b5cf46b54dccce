#pragma once

namespace engine {

class Animator;
class SkeletonComponent;

// Runs the frame's animation phase: every active animator in the order they woke
// (parameters, transitions, behaviours, clip events), then every active skeleton
// (tracks and their notices). A skeleton entry set by a behaviour in this phase thus
// advances in the same frame. The phase hook is registered when the first animator or
// skeleton wakes.
class AnimationSystem {
public:
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
    static void Add(SkeletonComponent& skeleton);
    static void Remove(SkeletonComponent& skeleton);

private:
    static void EnsureHooked();
    static void Run();
};

}  // namespace engine
