/*
 * Gives both versions of the fighter one table of two single-shot skills. Nothing is set here for
 * zoom, charge exit or teleport, so those parts keep the defaults of KitDefinition. Each skill's
 * projectile therefore puts its own charge particle away through hideAfter.
 */
#include "roster/26_51/Wisla43.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player43Wisla, Wisla43Kit())
KIT_DEFINE_METHODS(Npc43Wisla, Wisla43Kit())

const KitDefinition& Wisla43Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        // The effect keys below start with Wisla, without the number, so they can't be built from
        // this name.
        k.name = "Wisla43";
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {"Wisla_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate,
                                     .aimFrom = Origin::UltimateEmitter}},
            // It hits only what stands where the opponent stood.
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Wisla_Skill3"},
                                     .origin = Origin::Target,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Both clips fire their one event at 0.3; that string has to be a key in the event table.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
