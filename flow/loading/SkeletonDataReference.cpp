/*
 * Loads the skeleton on a later engine step; the callback captures state_ rather than this, so it
 * can outlive the reference, and it skips the load when data is already there.
 */
#include "flow/loading/SkeletonDataReference.h"

#include "engine/core/Assets.h"

std::shared_ptr<engine::AsyncOperation> SkeletonDataReference::LoadAssetAsync() {
    auto operation = std::make_shared<engine::AsyncOperation>();
    engine::Assets::CompleteLater([operation, path = path_, state = state_] {
        if (!state->data) state->data = engine::SkeletonData::Load(path);
        operation->Finish(state->data != nullptr);
    });
    return operation;
}
