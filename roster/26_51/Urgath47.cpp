/*
 * Sets out two skills as one shared table, read by the player and the NPC fighter alike. The clips
 * name events by time and the event table gives the step for each name. The ultimate is one shot
 * on its own, while the other skill first teleports and then leaves a standing shot, which has to
 * come last because it is placed at a particle that travels with the strike.
 */
#include "roster/26_51/Urgath47.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player47Urgath, Urgath47Kit())
KIT_DEFINE_METHODS(Npc47Urgath, Urgath47Kit())

const KitDefinition& Urgath47Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Urgath47";
        k.ultimate = {.zoom = 1.2f};
        k.otherSkill = {.zoom = 1.2f, .chargeTime = 1.5f};
        // This is what hides the ultimate's particle, since the Skill2 shot sets no hideAfter.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        // Entry 0, the index that both StartTele and StopTele carry.
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // The charge exit has hidden the particle; the shot still starts where it is.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Urgath47_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1}}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Urgath47_Skill3"},
                                     .origin = Origin::OtherSkillParticle,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill,
                                     .kept = true}},
        };
        // In skill3 the teleport runs from 0.05 to 0.35, and the shot follows at 0.45. Moving
        // Skill3 ahead of StartTele would place the shot where the fighter began.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}},
                   {"skill3", 1.1f, {{0.05f, "StartTele"}, {0.35f, "StopTele"}, {0.45f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
