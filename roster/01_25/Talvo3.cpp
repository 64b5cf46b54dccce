/*
 * Defines kit 3, in which both skills move the fighter first and strike afterwards. The ultimate
 * teleports, leaves a standing shot and ends the teleport; it needs no box. The other skill arms
 * slot Skill3 at its charge exit, dashes, then tries three hits that need the box's contact. The
 * clips set this order, and the event table holds what happens at each step.
 */
#include "roster/01_25/Talvo3.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player3Talvo, Talvo3Kit())
KIT_DEFINE_METHODS(Npc3Talvo, Talvo3Kit())

const KitDefinition& Talvo3Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Talvo3";
        k.ultimate.chargeTime = 1.3f;
        // The other skill's exit below hides no particle, because its dash does so as a first
        // step. The sound it names is a slot filled from the registry settings, talvo3Skill3 for
        // id 4.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        // Its own step: the other skill's sound after the exit's tail.
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}, .soundAfter = KitSound::Skill3};
        // The order of the start steps is the kit's own: here the particle goes before the
        // opponent is frozen, and the blink comes last.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 2,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = {TeleStartStep::Sound, TeleStartStep::StopAura, TeleStartStep::HideArrow,
                                  TeleStartStep::TargetStop, TeleStartStep::HideParticle, TeleStartStep::FreezeOpponent,
                                  TeleStartStep::Blink}}};
        // A landing carries a fifth of the other skill's damage, so the clip's two plain hits and
        // one push make 3/5 together. The 0.7 replaces the default timeLoopHit for both kinds.
        auto hit = [](bool push) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .guard = RangeSlot::Skill3,
                               .effect = {"Talvo3_Skill3Effect"},
                               .scatter = 1.0f,
                               .damage = {kOtherSkillDamage, 1.0f / 5},
                               .push = push,
                               .timeLoopHit = 0.7f};
        };
        // The standing shot takes the fighter as its origin, so its place depends on when it
        // fires: between StartTele and StopTele, it is left where the teleport brought the
        // fighter.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Talvo3_Skill2"},
                                     .origin = Origin::Fighter,
                                     .standing = true,
                                     .damage = {kUltimateDamage, 1}}},
            {"StopTele", TeleportStopRef{0}},
            // A dash on game time: it stands still while the clock does.
            {"DashSkill", DashDef{.skill = SkillKind::OtherSkill,
                                  .distance = 0.1f,
                                  .duration = 0.2f,
                                  .ignoreTimeScale = false,
                                  .targetStop = TargetStop::IfFrozen,
                                  .hide = ChargeParticle::OtherSkill,
                                  .sound = kTeleportSound,
                                  .steps = {DashStep::HideParticle, DashStep::TargetStop, DashStep::Sound,
                                            DashStep::ZeroTargetVelocity, DashStep::Move}}},
            {"DmgToTarget", hit(false)},
            {"DmgToTargetPush", hit(true)},
        };
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {1.8f, 2.0f}, {0.7f, 0}}};
        // With the clock at normal speed, the dash begun at 0.05 lasts 0.2 and is over at 0.25,
        // ahead of the first hit at 0.35. A longer dash or an earlier hit would eat into that gap
        // of 0.1.
        k.clips = {{"ultimate", 0.9f, {{0.05f, "StartTele"}, {0.35f, "Skill2"}, {0.6f, "StopTele"}}},
                   {"skill3",
                    0.9f,
                    {{0.05f, "DashSkill"}, {0.35f, "DmgToTarget"}, {0.45f, "DmgToTarget"}, {0.6f, "DmgToTargetPush"}}}};
        return k;
    }();
    return kit;
}
