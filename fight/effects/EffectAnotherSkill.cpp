/*
 * Deactivates the object after a delay that Awake reads once and each showing reuses.
 */
#include "fight/effects/EffectAnotherSkill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void EffectAnotherSkill::Awake() {
    // Negative times become 0; a later change to time has no effect on this copy.
    ieTime = std::max(time, 0.0f);
    rig = GetComponent<engine::Rigidbody2D>();
}

void EffectAnotherSkill::OnEnable() { StartCoroutine(SwitchOff()); }

engine::Routine EffectAnotherSkill::SwitchOff() {
    co_await engine::WaitForSeconds(ieTime);
    gameObject->SetActive(false);
}
