/*
 * Describes a purely ranged kit: each skill's clip fires one event, and that event launches one
 * projectile with the skill's full damage share. There is no teleport, hit box or armed slot, so
 * neither launch depends on where the opponent stands.
 */
#include "roster/01_25/Vershal15.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player15Vershal, Vershal15Kit())
KIT_DEFINE_METHODS(Npc15Vershal, Vershal15Kit())

const KitDefinition& Vershal15Kit() {
    using namespace KitDefaults;
    // The definition is made once, and each fighter of this kit is constructed from the same
    // object, so nothing that belongs to a single fighter may be put in it.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Vershal15";
        // Both charge exits are the fixed steps only: the charge particles stay shown until
        // the launches hide them.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Vershal_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Vershal_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Both launches come at 0.3, and hideAfter acts there. A clip that lost its event would
        // fire nothing and would also leave the charge particle without its hiding step.
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
