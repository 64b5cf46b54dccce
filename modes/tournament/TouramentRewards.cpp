/*
 * Looks up the champion's reward in the shared data hub, using the difficulty's numeric value as
 * the row index.
 */
#include "modes/tournament/TouramentRewards.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"

namespace TouramentRewards {

ModeTouramentReward At(ModeNpc difficulty) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const auto index = static_cast<size_t>(difficulty);
    // A negative difficulty would become a huge size_t, so this one upper bound rejects it too.
    if (!hub || index >= hub->dataTouramentReward.listModeTouramentReward.size()) {
        engine::Log::Error("Tournament reward: no reward for difficulty " + std::to_string(index) + "; none is paid");
        return {};
    }
    return hub->dataTouramentReward.listModeTouramentReward[index];
}

}  // namespace TouramentRewards
