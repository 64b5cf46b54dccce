#pragma once

#include "engine/json/EnumNames.h"

// The kind of the current or next match, held by the match-kind holder.
enum class FightMode {
    StoryMode = 0,
    VersusMode = 1,
    Tourament = 2,
    Training = 3,
    Tutorial = 4,
    FakeAIReal = 5,  // PVP against a generated or online opponent
    BossHun = 6,
    Survival = 7,
    None = 8,
};

ENGINE_ENUM_NAMES(FightMode, StoryMode, VersusMode, Tourament, Training, Tutorial, FakeAIReal, BossHun, Survival, None);
