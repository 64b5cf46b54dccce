/*
 * Keeps one boost holder alive across scenes and applies its earned flags to the figures a fighter
 * passes in.
 */
#include "fight/PowerBoostController.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void PowerBoostController::Start() {
    if (ObjectPooling::PowerBoost && ObjectPooling::PowerBoost.get() != this) {
        engine::Destroy(gameObject);
        return;
    }
    ObjectPooling::PowerBoost = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject);
}

void PowerBoostController::ResetBoost() {
    isBoostAtk = false;
    isBoostHp = false;
    isBoostMp = false;
}

void PowerBoostController::ApplyAtFightStart(Stats& stats, float maxPower) const {
    // Runs first so that currentHealth is filled from the raised maximum: 1000 becomes 1300 of
    // 1300.
    ApplyAfterTranform(stats);
    if (isBoostHp) stats.currentHealth = stats.maxHealth;
    if (isBoostMp) stats.currentMana = maxPower;
}

void PowerBoostController::ApplyAfterTranform(Stats& stats) const {
    // Attack is assigned, so repeats leave 1.1; health is multiplied, so callers must pass the
    // unboosted maximum.
    if (isBoostAtk) stats.inCreasedmgAtk = kAttackBoost;
    if (isBoostHp) stats.maxHealth *= kHealthBoost;
}
