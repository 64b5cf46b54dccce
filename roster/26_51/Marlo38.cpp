/*
 * Describes an ultimate that teleports in for one heavy hit and a second skill that hits on box
 * contact, for both the player and the NPC fighter. The ultimate's clip calls its hit, guarded by
 * the Skill2 range flag, while the other skill's clip stays empty and its box runs Skill3Hit.
 */
#include "roster/26_51/Marlo38.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player38Marlo, Marlo38Kit())
KIT_DEFINE_METHODS(Npc38Marlo, Marlo38Kit())

const KitDefinition& Marlo38Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Marlo38";
        k.ultimate.zoom = 0.8f;
        k.otherSkill.zoom = 0.8f;
        k.otherSkill.chargeTime = 1.5f;
        // Both exits arm a box, but just the other skill's hides a particle; the ultimate's is
        // hidden by its teleport.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 1,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            // On the target itself, turned along the line from the ultimate's emitter to it.
            {"Skill2", HitEventDef{.skill = SkillKind::Ultimate,
                                   .guard = RangeSlot::Skill2,
                                   .effect = {"Marlo38_Skill2Effect"},
                                   .scatter = std::nullopt,
                                   .damage = {kUltimateDamage, 1},
                                   .push = true,
                                   .turnFrom = Origin::UltimateEmitter}},
            // Landed by the other skill's box, on the target itself, not turned.
            {"Skill3Hit", HitEventDef{.skill = SkillKind::OtherSkill,
                                      .effect = {"Marlo38_Skill3Effect"},
                                      .scatter = std::nullopt,
                                      .damage = {kOtherSkillDamage, 1},
                                      .push = true}},
        };
        // The teleport lands 1 short of the opponent, and the ultimate's box covers from -0.1 to
        // 2.1, so the opponent is inside it. Raising the distance past 2.1 would need a larger
        // box.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {2.6f, 2.0f}, {1.1f, 0}}};
        // The hit at 0.4 comes after the teleport starts at 0.05 and before it stops at 0.6.
        k.clips = {{"ultimate", 0.9f, {{0.05f, "StartTele"}, {0.4f, "Skill2"}, {0.6f, "StopTele"}}},
                   {"skill3", 0.9f, {}}};
        return k;
    }();
    return kit;
}
