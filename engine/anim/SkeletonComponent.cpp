/*
 * Enrols each skeleton with AnimationSystem from Awake until its destruction, and drives its
 * tracks by scaled or real time. New data goes to the tracks and the pose together, so both always
 * play from the same SkeletonData.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/AnimationSystem.h"

namespace engine {

SkeletonComponent::SkeletonComponent() { SetReceivesFrames(false); }

SkeletonComponent::~SkeletonComponent() { AnimationSystem::Remove(*this); }

void SkeletonComponent::Awake() { AnimationSystem::Add(*this); }

bool SkeletonComponent::SetSkeletonData(const std::string& path) {
    auto data = SkeletonData::Load(path);
    if (!data) return false;
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The move empties the parameter, so the two lines below must read data_.
    data_ = std::move(data);
    state_.SetData(data_);
    skeleton_ = Skeleton(data_);
}

void SkeletonComponent::Advance(int64_t scaledDeltaMicros, int64_t unscaledDeltaMicros) {
    const int64_t delta = ignoreTimeScale ? unscaledDeltaMicros : scaledDeltaMicros;
    state_.Update(static_cast<double>(delta) * timeScale);
}

}  // namespace engine
