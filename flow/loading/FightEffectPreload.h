#pragma once

class ObjectPooling;

// Pools the effects of the coming fight's two fighters, each in both of its forms, while
// the fight scene loads.
class FightEffectPreload {
public:
    // In survival the effect keys are also listed for the per-round clean-up: the
    // player's to keep, the opponent's own to drop at the next opponent change.
    static void Fill(ObjectPooling& hub, int playerId, int npcId, bool isSurvival);
};
