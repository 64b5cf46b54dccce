#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

// A skeletal effect that plays one clip each showing in real time, so it runs through
// charge cinematics while the time scale is 0.
class SkeletonClipEffect : public engine::Component {
public:
    engine::SkeletonAnimation* skeletonAnim = nullptr;
    std::string anim;

    void OnEnable() override;
};
