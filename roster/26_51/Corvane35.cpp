/*
 * Describes a ranged kit with one launch per skill: a particle burst for the ultimate and a shot
 * for the other skill, both from their own emitters. The clip calls the event, the event launches
 * the projectile, and hideAfter then puts the charge particle away, so no charge exit is set.
 */
#include "roster/26_51/Corvane35.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player35Corvane, Corvane35Kit())
KIT_DEFINE_METHODS(Npc35Corvane, Corvane35Kit())

const KitDefinition& Corvane35Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Corvane35";
        // The shot asks to be kept, which lets a hit on the fighter cut it short; the burst leaves
        // that field at its default.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {"Corvane_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Corvane_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill,
                                     .kept = true}},
        };
        // Each launch falls at 0.3, well inside clips of 1.0 and 0.9.
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}}}, {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
