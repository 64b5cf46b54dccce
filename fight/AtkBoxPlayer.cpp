/*
 * Turns contact between the hit box and the opposing side into one melee hit: the trigger handler
 * filters by tag and strike guard, then Hit shows the effect and calls the target's GetHit.
 */
#include "fight/AtkBoxPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "fight/BaseController.h"
#include "fight/FightServices.h"

void AtkBoxPlayer::Awake() {
    m_Base = transform->root()->gameObject->GetComponent<BaseController>();
    if (!m_Base) engine::Log::Error("AtkBoxPlayer " + name() + ": no fighter at the root of its hierarchy");
}

void AtkBoxPlayer::OnEnable() { strikeGuard_.Arm(); }

void AtkBoxPlayer::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!m_Base || !other) return;
    const bool opposing = m_Base->isPlayer ? other->CompareTag(ObjTag::Enemy) : other->CompareTag(ObjTag::Player);
    if (!opposing) return;
    BaseController* fighter = other->gameObject->GetComponent<BaseController>();
    // A collider with no fighter on its own object bypasses the guard and gets the effect without
    // damage.
    if (fighter && !strikeGuard_.Admit(fighter)) return;
    Hit(other, m_Base->CaculatorDmgAtk());
}

void AtkBoxPlayer::Hit(engine::Collider2D* other, float dmg) {
    FightServices::ShowPooledAt("HitAtkFx", other->transform->position());
    targetBase = other->gameObject->GetComponent<BaseController>();
    BaseController* target = targetBase.get();
    if (!target) return;
    if (m_Base->isPush) {
        // A push stuns for 0.8 seconds; the 0 below selects the target's default stun.
        target->GetHit(dmg, false, true, 0.8f, true);
    } else {
        target->GetHit(dmg, true, false, 0, true);
    }
}
