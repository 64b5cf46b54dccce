/*
 * Turns a goal's reward lines into one gold and one gem amount and hands both to the currency
 * counters together with a start position.
 */
#include "economy/quests/GoalReward.h"

#include "economy/currency/CoinGemController.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"

// A single Gem line of 5 with times 3 gives gem 15 and gold 0; lines after the second are ignored.
GoalReward GoalReward::Of(const std::vector<RewardMisson>& lines, float times) {
    GoalReward reward;
    if (lines.empty()) {
        engine::Log::Error("Goal reward: no reward line; nothing is paid");
    } else if (lines.size() == 1) {
        (lines[0].rewardType == RewardType::Gold ? reward.gold : reward.gem) = lines[0].valueReward * times;
    } else {
        reward.gold = lines[0].valueReward * times;
        reward.gem = lines[1].valueReward * times;
    }
    return reward;
}

// On false the caller must not mark the goal claimed, or its reward is lost.
bool GoalReward::Pay(const engine::Component* from) const {
    CoinGemController* counters = CoinGemController::THIS.get();
    if (!counters) {
        engine::Log::Error("Goal reward: no currency counters registered; the claim waits");
        return false;
    }
    const engine::Vector3 start = from ? from->transform->position() : engine::Vector3{};
    counters->Change_Gold_Effect(gold, start);
    counters->Change_Gem_Effect(gem, start);
    return true;
}
