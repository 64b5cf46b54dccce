#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

namespace engine {

// What a skeleton in the scene and one in the interface share: the data, the pose, the
// tracks, and their advance in the frame's animation phase by the frame's game time (or
// real time when ignoreTimeScale is set) times timeScale. Headless, nothing is drawn.
class SkeletonComponent : public Component {
public:
    ~SkeletonComponent() override;

    float timeScale = 1;
    bool ignoreTimeScale = false;  // plays on while the game's time scale is 0

    // Replaces the data and initialises again: every track ends (with its end notices),
    // the skin is dropped and the slots take the new data's set-up pose. The path is
    // loaded through the asset cache; false, with nothing changed, when it cannot be.
    bool SetSkeletonData(const std::string& path);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return data_.get(); }

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    void Awake() override;

    // The animation phase.
    void Advance(int64_t scaledDeltaMicros, int64_t unscaledDeltaMicros);

protected:
    SkeletonComponent();

private:
    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    Skeleton skeleton_;
};

}  // namespace engine
