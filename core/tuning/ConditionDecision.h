#pragma once

#include "engine/json/Record.h"
#include "fight/NPCState.h"

// One band of a decision row: a roll r chooses npcState when minPercent <= r < maxPercent.
struct ConditionDecision {
    NPCState npcState = NPCState::None;
    float percent = 0;  // the band's width as the editor shows it; the draw reads the bounds
    float minPercent = 0;
    float maxPercent = 0;

    ENGINE_RECORD(npcState, percent, minPercent, maxPercent);

    bool Contains(float roll) const { return minPercent <= roll && roll < maxPercent; }
};
