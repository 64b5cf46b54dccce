/*
 * Supplies kit 30 purely as data: each clip event names an entry of k.events, which fires a
 * projectile from its skill's emitter and then hides that skill's charge particle.
 */
#include "roster/26_51/Ravik30.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player30Ravik, Ravik30Kit())
KIT_DEFINE_METHODS(Npc30Ravik, Ravik30Kit())

const KitDefinition& Ravik30Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        // Neither skill's charge is tuned here, so zoom and chargeTime keep the defaults of
        // KitDefinition.
        KitDefinition k;
        k.name = "Ravik30";
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {"Ravik30_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Ravik30_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // The strings must match the keys above exactly, since the name is the only link between a
        // clip's moment and its projectile.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
