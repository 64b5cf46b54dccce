#pragma once

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

// Hides the skeleton's head attachment from the first frame until an animation event or the
// scene shows it again.
class OnOffSlotSkeleton : public engine::Component {
public:
    engine::SkeletonAnimation* skeleton = nullptr;

    void Start() override;
    void OnSlot();
};
