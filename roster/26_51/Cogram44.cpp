/*
 * Describes a ranged kit in which the place a projectile starts from and the place it is aimed
 * from are set apart. Each clip fires one event, which launches one projectile at the skill's full
 * damage share and then hides that skill's charge particle.
 */
#include "roster/26_51/Cogram44.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player44Cogram, Cogram44Kit())
KIT_DEFINE_METHODS(Npc44Cogram, Cogram44Kit())

const KitDefinition& Cogram44Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Cogram44";
        // Only the zoom is changed, on both skills alike; the other charge settings keep their
        // defaults.
        k.ultimate.zoom = 1.2f;
        k.otherSkill.zoom = 1.2f;
        // The two skills mirror each other: Skill2 has origin at the particle and aimFrom at the
        // emitter, Skill3 the reverse. Swapping the pair in one of them changes both its starting
        // point and its line of aim.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {"Cogram_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate,
                                     .aimFrom = Origin::UltimateEmitter}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Cogram_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill,
                                     .aimFrom = Origin::OtherSkillParticle}},
        };
        // The names here must match the events above exactly, as they are the link from clip to
        // launch.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
