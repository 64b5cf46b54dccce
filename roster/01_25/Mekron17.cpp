/*
 * Defines the plainest kind of kit: each skill's clip fires one full-damage shot from that skill's
 * emitter. It sets no exits, hit boxes or teleports, so those stay at the defaults of
 * KitDefinition.
 */
#include "roster/01_25/Mekron17.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player12Mekron17, Mekron17Kit())
KIT_DEFINE_METHODS(Npc12Mekron17, Mekron17Kit())

const KitDefinition& Mekron17Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Mekron17";
        k.otherSkill.zoom = kZoomUltimate;
        // With no exits set, each shot's hideAfter is what names the charge particle to put away.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Mekron17_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Mekron17_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // The clips are alike, both firing at 0.3 of 0.8, but each must call its own event, since
        // the two differ in damage, effect and emitter.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
