/*
 * Defines a kit whose ultimate is a teleport strike guarded by a hit box and whose other skill is
 * one full-damage beam. The teleport's start steps come from a helper in the header that another
 * kit uses too, so a change to that list reaches both.
 */
#include "roster/01_25/Mekron16.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player11Mekron16, Mekron16Kit())
KIT_DEFINE_METHODS(Npc11Mekron16, Mekron16Kit())

const KitDefinition& Mekron16Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Mekron16";
        k.otherSkill.zoom = kZoomUltimate;
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        // Here .hide and .targetStop say what the HideParticle and TargetStop steps of the start
        // list act on and when. The list puts both before the blink.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = MekronTeleportStart()}};
        // Each call deals a quarter of kUltimateDamage, so the total depends on how many hits the
        // clip schedules.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .scatter = 0.5f,
                               .damage = {kUltimateDamage, 0.25f},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Mekron16_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("Mekron16_Skill2Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Mekron16_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}}};
        // The ultimate's timing comes from a shared helper, so before renaming a teleport or hit
        // event above, check the names that helper schedules.
        k.clips = {TeleportStrikeClip("ultimate"), {"skill3", 1.0f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
