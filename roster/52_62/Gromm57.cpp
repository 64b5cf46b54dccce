/*
 * Builds kit 57 as one table of data shared by the player and NPC classes. The charge exits arm a
 * box or hide a particle, the clips name events at set times, and the events lead to a shot, a hit
 * or a teleport step. For the ultimate the order is charge exit, teleport start, hits, teleport
 * stop.
 */
#include "roster/52_62/Gromm57.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player57Gromm, Gromm57Kit())
KIT_DEFINE_METHODS(Npc57Gromm, Gromm57Kit())

const KitDefinition& Gromm57Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Gromm57";
        k.ultimate = {.zoom = 1.2f, .ownFreeze = false};
        k.otherSkill = {.zoom = 0.5f, .chargeTime = 1.5f};
        // No particle is hidden here, because the teleport's HideParticle step covers both. The
        // Skill2 box must be armed by now, since the DmgToTarget hits are guarded by that slot.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // The freezing start without its blink; the end's blink is there.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 2,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = {TeleStartStep::Sound, TeleStartStep::HideParticle, TeleStartStep::StopAura,
                                  TeleStartStep::HideArrow, TeleStartStep::TargetStop, TeleStartStep::FreezeOpponent}}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            // Each lands the whole ultimate damage: the flag stays set for the rest of the release.
            {"DmgToTarget", HitEventDef{.skill = SkillKind::Ultimate,
                                        .guard = RangeSlot::Skill2,
                                        .effect = {"Gromm_Skill2Effect"},
                                        .damage = {kUltimateDamage, 1},
                                        .push = true}},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Gromm_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1}}},
        };
        // It reaches the opponent from where the teleport lands, 2 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.6f, 2.0f}, {1.4f, 0}}};
        // StartTele has to precede the hits, as the box is sized to meet the opponent from the
        // landing point. With the flag set, the events at 0.4 and 0.6 together deal 2 x 1 = twice
        // the ultimate damage.
        k.clips = {{"ultimate",
                    1.0f,
                    {{0.05f, "StartTele"}, {0.4f, "DmgToTarget"}, {0.6f, "DmgToTarget"}, {0.85f, "StopTele"}}},
                   {"skill3", 1.0f, {{0.4f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
