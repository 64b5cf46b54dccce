/*
 * Starts a game-time wait at each enabling and deactivates the object afterwards.
 */
#include "fight/EffectLifetime.h"

#include "engine/core/GameObject.h"

void EffectLifetime::OnEnable() { StartCoroutine(SwitchOff()); }

engine::Routine EffectLifetime::SwitchOff() {
    co_await engine::WaitForSeconds(time);
    gameObject->SetActive(false);
}
