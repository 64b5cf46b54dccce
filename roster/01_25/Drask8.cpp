/*
 * Defines a kit in which each skill's clip fires one projectile carrying that skill's full damage,
 * with fixed effect keys and no range guard. Player and NPC classes get their method tables from
 * the same definition.
 */
#include "roster/01_25/Drask8.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player8Drask, Drask8Kit())
KIT_DEFINE_METHODS(Npc8Drask, Drask8Kit())

const KitDefinition& Drask8Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Drask8";
        // Neither projectile below sets hideAfter, so these two exits are where the kit has its
        // charge particles hidden.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Drask8_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Drask8_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1}}},
        };
        // Both projectiles leave at 0.3 of a 0.9 clip, which leaves 0.6 for the rest of the
        // animation.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
