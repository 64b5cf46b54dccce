/*
 * Defines a fighter whose two skills share one teleport and differ in their hits. A charge exit
 * arms the skill's box, the clip then starts the teleport, fires the hits and stops the teleport.
 * The hits are guarded by the box's range slot, so arming, landing and contact must come before
 * them.
 */
#include "roster/custom/CustomNinja.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(PlayerCustomNinja, CustomNinjaKit())
KIT_DEFINE_METHODS(NpcCustomNinja, CustomNinjaKit())

const KitDefinition& CustomNinjaKit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "CustomNinja";
        k.ultimate = {.zoom = 1.2f, .chargeTime = 1.0f, .ownFreeze = false};
        k.otherSkill = {.zoom = 0.8f, .chargeTime = 1.1f, .ownFreeze = false};
        // Each exit arms the slot that guards its own skill's hits: Skill2 here, Skill3 for the
        // other skill. With the wrong slot armed, the hits would wait on a box that was never put
        // out.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        // The one teleport strike, run by both skills' releases; the only step that hides the
        // other skill's charge particle.
        k.teleports = {{.distance = 1,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // Skill and guard are passed separately and must be kept in step: Ultimate with Skill2,
        // OtherSkill with Skill3.
        auto hit = [](SkillKind skill, RangeSlot guard, const char* key, DamageShare damage, bool push) {
            return HitEventDef{.skill = skill, .guard = guard, .effect = {key}, .damage = damage, .push = push};
        };
        // The shares follow the number of hit entries in the clips. The ultimate has two plain and
        // one pushing, 3 x 1/3 = 1; a fourth entry would make 4/3. The 1.0f matters, as 1 / 3 in
        // integers is 0.
        const DamageShare ultimateThird{kUltimateDamage, 1.0f / 3};
        // Eight plain entries and one pushing: 9 x 1/9 = 1.
        const DamageShare otherNinth{kOtherSkillDamage, 1.0f / 9};
        // The 0 in both teleport steps is an index into k.teleports, so both clips use its single
        // entry.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget",
             hit(SkillKind::Ultimate, RangeSlot::Skill2, "CustomNinja_Skill2Effect", ultimateThird, false)},
            {"DmgToTargetPush",
             hit(SkillKind::Ultimate, RangeSlot::Skill2, "CustomNinja_Skill2Effect", ultimateThird, true)},
            {"DmgToTarget2",
             hit(SkillKind::OtherSkill, RangeSlot::Skill3, "CustomNinja_Skill3Effect1", otherNinth, false)},
            {"DmgToTargetPush2",
             hit(SkillKind::OtherSkill, RangeSlot::Skill3, "CustomNinja_Skill3Effect2", otherNinth, true)},
        };
        // Both boxes reach the opponent from where the teleport lands, 1 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {2.2f, 2.0f}, {1.0f, 0}}};
        // The ultimate's whole damage in three hits, the other skill's in nine.
        k.clips = {{"ultimate",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget"},
                     {0.55f, "DmgToTarget"},
                     {0.75f, "DmgToTargetPush"},
                     {0.95f, "StopTele"}}},
                   {"skill3",
                    1.5f,
                    {{0.05f, "StartTele"},
                     {0.35f, "DmgToTarget2"},
                     {0.45f, "DmgToTarget2"},
                     {0.55f, "DmgToTarget2"},
                     {0.65f, "DmgToTarget2"},
                     {0.75f, "DmgToTarget2"},
                     {0.85f, "DmgToTarget2"},
                     {0.95f, "DmgToTarget2"},
                     {1.05f, "DmgToTarget2"},
                     {1.15f, "DmgToTargetPush2"},
                     {1.35f, "StopTele"}}}};
        return k;
    }();
    return kit;
}
