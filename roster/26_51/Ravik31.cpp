/*
 * Describes kit 31 as data shared by both sides. The ultimate is a single timed beam, while the
 * other skill's clip starts a teleport, stops it and then fires a shot. The two teleport events
 * hold just an index into k.teleports, so that list and the events must be changed together.
 */
#include "roster/26_51/Ravik31.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player31Ravik, Ravik31Kit())
KIT_DEFINE_METHODS(Npc31Ravik, Ravik31Kit())

const KitDefinition& Ravik31Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Ravik31";
        k.otherSkill.chargeTime = 1.67f;
        // No particle is hidden by the teleport, so the other skill's charge particle stays until
        // the Skill3 shot hides it through hideAfter.
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .distance = 2,
                        .targetStop = TargetStop::IfHitting,
                        .start = {TeleStartStep::Sound, TeleStartStep::StopAura, TeleStartStep::HideArrow,
                                  TeleStartStep::TargetStop, TeleStartStep::FreezeOpponent, TeleStartStep::Blink}}};
        // A standing shot stays where the emitter was when it fired, so Skill3 has to come after
        // the teleport: 0.45 against 0.05 and 0.35. Fired before it, the shot would be left at the
        // fighter's old place.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Ravik31_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Ravik31_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // The teleport takes the fighter up to the opponent, where the standing shot is left.
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}}},
                   {"skill3", 1.0f, {{0.05f, "StartTele"}, {0.35f, "StopTele"}, {0.45f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
