#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Holds the pre-fight boosts the player earned by watching ads, from the reward until the
// next return home or the end of a versus match. The first holder registers and is kept
// across scene switches; a later one removes itself, so the earned flags survive.
class PowerBoostController : public engine::Component {
public:
    static constexpr float kAttackBoost = 1.1f;
    static constexpr float kHealthBoost = 1.3f;

    // The player fighter's figures that the boosts raise. The fighter fills in its
    // unboosted values; the boosts apply only in story and versus fights, which the
    // fighter decides before asking.
    struct Stats {
        float inCreasedmgAtk = 1;
        float maxHealth = 0;
        float currentHealth = 0;
        float currentMana = 0;
    };

    // The registered holder.

    bool isBoostAtk = false;
    bool isBoostHp = false;
    bool isBoostMp = false;

    void Start() override;
    void ResetBoost();

    // At the fighter's creation: attack, health (the fighter starts at the raised maximum)
    // and a full energy bar.
    void ApplyAtFightStart(Stats& stats, float maxPower) const;
    // After a transformation only attack and the health maximum: the fighter keeps its
    // health share and starts with empty energy.
    void ApplyAfterTranform(Stats& stats) const;
};
