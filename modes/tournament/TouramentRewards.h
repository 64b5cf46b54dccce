#pragma once

#include "core/records/ModeNpc.h"
#include "core/records/ModeTouramentReward.h"

namespace TouramentRewards {

// The champion's reward at a difficulty; none (logged) when the reward table has no row for it.
ModeTouramentReward At(ModeNpc difficulty);

}  // namespace TouramentRewards
