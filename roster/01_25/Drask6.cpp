/*
 * Defines a kit of two launched attacks whose effects are not fixed here: each event names an
 * effect choice, and the fighter holds the value for it. That lets one constant definition serve
 * ids that look different. There are no hit boxes or guards, so a skill is just its clip calling
 * one event.
 */
#include "roster/01_25/Drask6.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player6Drask, Drask6Kit())
KIT_DEFINE_METHODS(Npc6Drask, Drask6Kit())

const KitDefinition& Drask6Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Drask6";
        // Skill2 also names this particle in its hideAfter, but the beam has no hideAfter, so for
        // the other skill the exit is the hiding step set here.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Its own aim: the line from the charge particle, wherever the template puts it.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {.choice = EffectChoice::Skill2FX},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate,
                                     .aimFrom = Origin::UltimateParticle}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {.choice = EffectChoice::Skill3FX},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1}}},
        };
        // Each clip has a name, a length and its timed events, whose strings must match the event
        // keys above exactly.
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}}}, {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
