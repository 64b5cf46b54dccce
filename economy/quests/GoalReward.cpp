#include "economy/quests/GoalReward.h"

#include "economy/standins/CoinGemController.h"
#include "engine/core/Log.h"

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

bool GoalReward::Pay(const engine::Component* /*from: where the flying icons will start*/) const {
    CoinGemController* counters = CoinGemController::THIS.get();
    if (!counters) {
        engine::Log::Error("Goal reward: no currency counters registered; the claim waits");
        return false;
    }
    counters->Change_Gold(gold);
    counters->Change_Gem(gem);
    return true;
}
