/*
 * Describes kit 32 as data shared by both sides. The ultimate's clip starts a teleport, stops it
 * and fires a shot from the new place; the other skill is a single timed beam. StartTele and
 * StopTele both refer to entry 0 of k.teleports.
 */
#include "roster/26_51/Ravik32.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player32Ravik, Ravik32Kit())
KIT_DEFINE_METHODS(Npc32Ravik, Ravik32Kit())

const KitDefinition& Ravik32Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Ravik32";
        k.ultimate.chargeTime = 1.3f;
        // The hide field picks the particle and the HideParticle step sets the moment: after the
        // opponent's slide is dealt with and before the opponent is frozen.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 3,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = {TeleStartStep::Sound, TeleStartStep::StopAura, TeleStartStep::HideArrow,
                                  TeleStartStep::TargetStop, TeleStartStep::HideParticle, TeleStartStep::FreezeOpponent,
                                  TeleStartStep::Blink}}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            // The teleport has hidden the ultimate's particle already.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Ravik32_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Ravik32_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Skill2 depends on the teleport before it: at 0.45 it follows the stop at 0.35 and fires
        // from three short of the opponent. Moved ahead of StartTele, it would fire from the old
        // place with the charge particle still showing.
        k.clips = {{"ultimate", 1.1f, {{0.05f, "StartTele"}, {0.35f, "StopTele"}, {0.45f, "Skill2"}}},
                   {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
