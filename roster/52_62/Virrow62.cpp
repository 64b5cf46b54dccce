/*
 * Describes a fighter as data, in one kit definition that its player and computer classes share.
 * Clips hold times and event names; the event table says what each name does.
 */
#include "roster/52_62/Virrow62.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player62Virrow, Virrow62Kit())
KIT_DEFINE_METHODS(Npc62Virrow, Virrow62Kit())

const KitDefinition& Virrow62Kit() {
    using namespace KitDefaults;
    // Built on the first call and kept for the whole run, so later calls return the same object
    // and references to it stay valid.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Virrow62";
        k.ultimate.zoom = 1.3f;
        // The beam names no particle to hide, so the charge exit does it; the ultimate's particle
        // must last until its projectile has left from it.
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Its line runs from the emitter: when the two points differ it misses the target.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {"Virrow_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate,
                                     .aimFrom = Origin::UltimateEmitter}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Virrow_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1}}},
        };
        // Each name must match a key in k.events.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
