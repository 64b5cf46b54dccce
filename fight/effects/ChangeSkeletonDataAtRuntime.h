#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

// Swaps the skeleton on its object for another, on an animation event or scene wiring.
class ChangeSkeletonDataAtRuntime : public engine::Component {
public:
    engine::SkeletonAnimation* skeletonAnim = nullptr;
    std::shared_ptr<const engine::SkeletonData> skeletonData;

    void Start() override;
    // Clears the tracks and initialises the skeleton afresh from skeletonData.
    void ChangeData();
};
