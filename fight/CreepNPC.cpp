/*
 * Fires a creep's normal shot by taking a pooled object, placing it, activating it and then
 * launching it; a missing object or component ends the attempt without a shot.
 */
#include "fight/CreepNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "fight/FightServices.h"
#include "fight/projectiles/ShootController.h"

namespace {
constexpr int kNormalShot = 5;
}

void CreepNPC::Skill1() {
    engine::GameObject* blast = FightServices::GetPooledObject("ShootKiBlast");
    if (!blast) return;
    auto* shot = blast->GetComponent<ShootController>();
    if (!shot) {
        engine::Log::Error("ShootKiBlast copy has no shot component");
        return;
    }
    // Moved before it is shown, so it does not appear where it was last used.
    blast->transform->SetPosition(shootPoint ? shootPoint->position() : transform->position());
    blast->SetActive(true);
    // Aimed from the body, not the shoot point, so close shots still fly at the target.
    const engine::Vector3 direction = (savePosTarget - transform->position()).normalized();
    shot->Shoot(direction, CaculatorDmgSkill(kNormalShot), "Player");
}
