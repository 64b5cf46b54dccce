/*
 * Defines a kit whose ultimate is a teleport with guarded hits inside it and whose other skill is
 * a single shot. The clip drives the order: the teleport starts, the hits follow while the range
 * slot guards them, and the stop event ends it. The start steps come from a shared helper that
 * freezes the opponent.
 */
#include "roster/01_25/Grubbin25.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player25Grubbin, Grubbin25Kit())
KIT_DEFINE_METHODS(Npc25Grubbin, Grubbin25Kit())

const KitDefinition& Grubbin25Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Grubbin25";
        // Only the range slot is set for this exit; the ultimate's charge particle is named in the
        // teleport entry instead.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.teleports = {
            {.skill = SkillKind::Ultimate, .hide = ChargeParticle::Ultimate, .start = FreezingTeleportStart()}};
        // Both hit events differ only in effect and push, so the rest is kept in one place. With
        // .scatter left out, HitEventDef's own default applies.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .damage = {kUltimateDamage, 1.0f / 7},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Grubbin_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("Grubbin_Skill2Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Grubbin_Skill3"},
                                     .origin = Origin::Fighter,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // This box feeds the Skill2 slot that guards the hits; under another slot it would no
        // longer serve them.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.6f, 2.0f}, {1.1f, 0}}};
        // DmgToTarget is listed twice on purpose of the schedule: one event definition serves the
        // calls at 0.4 and 0.55, and the push comes last at 0.75, before the teleport stops at
        // 0.95.
        k.clips = {{"ultimate",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget"},
                     {0.55f, "DmgToTarget"},
                     {0.75f, "DmgToTargetPush"},
                     {0.95f, "StopTele"}}},
                   {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
