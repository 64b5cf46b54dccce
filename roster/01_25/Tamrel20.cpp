/*
 * Sets up a kit whose ultimate teleports and strikes at close range, while the other skill leaves
 * a standing shot at the fighter's own place. The end of the ultimate's charge arms the Skill2
 * slot, the box of that slot detects the opponent, and the hits are guarded by it. Arm, guard, box
 * and trigger classes must all name the same slot.
 */
#include "roster/01_25/Tamrel20.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player20Tamrel, Tamrel20Kit())
KIT_DEFINE_METHODS(Npc20Tamrel, Tamrel20Kit())

const KitDefinition& Tamrel20Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Tamrel20";
        // The ultimate's particle is left to the teleport, which hides both.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        // The other skill's clip calls no teleport and its shot hides nothing, so its particle is
        // put away here.
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.teleports = {{.skill = SkillKind::Ultimate, .hide = ChargeParticle::Both, .start = FreezingTeleportStart()}};
        // The plain and the pushing hit differ in effect key and push alone; both carry 1/11 of
        // kUltimateDamage.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .damage = {kUltimateDamage, 1.0f / 11},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Tamrel_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("Tamrel_Skill2Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Tamrel_Skill3Effect"},
                                     .origin = Origin::Fighter,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1}}},
        };
        // Taken as width and centre offset, the box spans 1.1 - 1.3 = -0.2 to 1.1 + 1.3 = 2.4
        // along the facing line.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.6f, 2.0f}, {1.1f, 0}}};
        // The ultimate's times and event names come from the shared TeleportStrikeClip, so
        // renaming a teleport or hit event above can break the match with it.
        k.clips = {TeleportStrikeClip("ultimate"), {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
