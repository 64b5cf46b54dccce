#pragma once

#include <vector>

#include "core/records/RewardMisson.h"

namespace engine {
class Component;
}

// What a goal claim pays, and the one place where it is paid.
struct GoalReward {
    float gold = 0;
    float gem = 0;

    // One line pays gold for a Gold line and gems otherwise; two lines pay line 0 as gold
    // and line 1 as gems, whatever their types; each amount times the given count.
    static GoalReward Of(const std::vector<RewardMisson>& lines, float times = 1);

    // Both gains fly from where the row shows its progress to the top bar's counters, a
    // zero amount included; false, logged, when no counters are registered (nothing is
    // paid then).
    bool Pay(const engine::Component* from) const;
};
