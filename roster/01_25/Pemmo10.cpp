/*
 * Builds the one definition that the player and NPC classes of kit 10 share and hands it out by
 * reference. Control runs from the clips, which name events at set times, to the event table,
 * which says what those names do. Slot Skill3 ties together the charge exit, the hits, the box and
 * the header's trigger classes, so a change of slot has to reach all four.
 */
#include "roster/01_25/Pemmo10.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player10Pemmo, Pemmo10Kit())
KIT_DEFINE_METHODS(Npc10Pemmo, Pemmo10Kit())

const KitDefinition& Pemmo10Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Pemmo10";
        k.otherSkill.ownFreeze = false;
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        k.teleports = {{.skill = SkillKind::OtherSkill, .distance = 1.5f, .hide = ChargeParticle::OtherSkill}};
        // Plain and pushing hits differ in effect key and push alone; a landing of either carries
        // one eleventh of the other skill's damage.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .guard = RangeSlot::Skill3,
                               .effect = {key},
                               .scatter = 0.7f,
                               .damage = {kOtherSkillDamage, 1.0f / 11},
                               .push = push};
        };
        // The 0 in both teleport refs is a position in k.teleports, so an entry put in front of
        // the present one would shift what they mean.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Pemmo10_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Pemmo10_Skill3Effect1", false)},
            {"DmgToTargetPush", hit("Pemmo10_Skill3Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
        };
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {2.6f, 2.0f}, {1.2f, 0}}};
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}}, TeleportStrikeClip("skill3")};
        return k;
    }();
    return kit;
}
