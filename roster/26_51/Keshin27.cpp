/*
 * Describes a two-part ultimate and a single-shot second skill as data shared by the player and
 * the NPC fighter. The ultimate's charge exit arms the box, its trigger records contact in the
 * Skill2 range flag, and the later push hit is guarded by that same flag. The clip sets the order:
 * shot, teleport start, hit, teleport stop.
 */
#include "roster/26_51/Keshin27.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player27Keshin, Keshin27Kit())
KIT_DEFINE_METHODS(Npc27Keshin, Keshin27Kit())

const KitDefinition& Keshin27Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Keshin27";
        k.ultimate.zoom = 0.9f;
        k.otherSkill.zoom = 0.6f;
        // Arms the box before the clip reaches its guarded hit. No particle is hidden here because
        // the shot and the teleport both do so themselves.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        // The one teleport of the roster whose wait is game time: a pause holds it.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart(),
                        .waitRealTime = false}};
        // The shot and the push hit carry 0.5 of the ultimate's damage each, so both must land for
        // the full amount. The index 0 in both teleport events refers to the one entry in
        // k.teleports.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Keshin27_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 0.5f},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::Ultimate,
                                            .guard = RangeSlot::Skill2,
                                            .effect = {"Keshin27_Skill2Effect2"},
                                            .scatter = 0.3f,
                                            .damage = {kUltimateDamage, 0.5f},
                                            .push = true}},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Keshin27_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // A width of 2.2 centred 1.0 ahead covers from -0.1 to 2.1 along x.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}}};
        // The hit at 0.75 falls between the teleport's start at 0.35 and its stop at 0.95.
        k.clips = {{"ultimate",
                    1.2f,
                    {{0.2f, "Skill2"}, {0.35f, "StartTele"}, {0.75f, "DmgToTargetPush"}, {0.95f, "StopTele"}}},
                   {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
