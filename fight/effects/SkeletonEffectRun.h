#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

// A skeletal effect that plays one clip each showing and switches its object off when the
// clip's entry ends.
class SkeletonEffectRun : public engine::Component {
public:
    std::string animRun;
    engine::SkeletonAnimation* skeletonEffect = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Forgets the current entry so that ending it no longer switches the object off.
    void Release();

    std::shared_ptr<engine::TrackEntry> entry_;
};
