#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/AsyncOperation.h"

// A skeleton data asset held by path, as the idle skeletons of the selection screens are:
// loaded asynchronously once and then shared by every copy of the reference.
class SkeletonDataReference {
public:
    SkeletonDataReference() = default;
    explicit SkeletonDataReference(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool IsLoaded() const { return state_->data != nullptr; }
    // Null until loaded.
    const std::shared_ptr<const engine::SkeletonData>& Asset() const { return state_->data; }

    // Completes after the engine's asynchronous frames; fails, logged, when the asset is
    // missing or unreadable.
    std::shared_ptr<engine::AsyncOperation> LoadAssetAsync();
    void ReleaseAsset() { state_->data.reset(); }

private:
    struct State {
        std::shared_ptr<const engine::SkeletonData> data;
    };

    std::string path_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
