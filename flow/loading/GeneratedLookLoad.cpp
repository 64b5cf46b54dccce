/*
 * Maps a generated opponent's id to its class skeleton and starts loading it on the hub's own
 * entry, or returns null when no wait is needed.
 */
#include "flow/loading/GeneratedLookLoad.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "fight/FighterTemplates.h"

namespace GeneratedLookLoad {

std::shared_ptr<engine::AsyncOperation> Pending(ObjectPooling& hub, FightMode mode, int opponentId) {
    if (mode != FightMode::FakeAIReal) return nullptr;
    if (opponentId < FighterTemplates::kFirstCustomId || opponentId > FighterTemplates::kLastCustomId) return nullptr;
    // Two neighbouring ids share a class: offsets 4 and 5 from the first custom id both give index
    // 2.
    const size_t classIndex = static_cast<size_t>(opponentId - FighterTemplates::kFirstCustomId) / 2;
    if (classIndex >= hub.listSkeletonClass.size()) {
        engine::Log::Error("Scene switch: no skeleton for the custom class of opponent " + std::to_string(opponentId));
        return nullptr;
    }
    SkeletonDataReference& skeleton = hub.listSkeletonClass[classIndex];
    if (skeleton.IsLoaded()) return nullptr;
    return skeleton.LoadAssetAsync();
}

}  // namespace GeneratedLookLoad
