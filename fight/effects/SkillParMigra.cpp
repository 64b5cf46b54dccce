/*
 * Varies the particle skill's launch and strike rules; aiming, damage share and crediting stay in
 * SkillParticle.
 */
#include "fight/effects/SkillParMigra.h"

#include "engine/fx/ParticleSystem.h"
#include "fight/BaseController.h"

void SkillParMigra::Play() {
    PSystem->Simulate(0, true, true);
    PSystem->Play();
}

void SkillParMigra::Strike(BaseController& target) {
    if (currentCollison < maxCollisionNumber) {
        ++currentCollison;
        // With 90 damage and 3 strikes, three hits take 30 each and a fourth takes 0.
        target.GetHit(dmgSkill, false, false, 0, true);
    } else {
        target.GetHit(0, false, false, 0, true);
    }
}
