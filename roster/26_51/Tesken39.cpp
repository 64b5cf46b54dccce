/*
 * Describes kit 39 as data shared by both sides. The ultimate dashes in and strikes once behind a
 * box guard, while the other skill teleports in and strikes twice with no guard. The Skill2 slot
 * ties the ultimate together: it is armed on the exit, filled by the box and checked by the hit.
 */
#include "roster/26_51/Tesken39.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player39Tesken, Tesken39Kit())
KIT_DEFINE_METHODS(Npc39Tesken, Tesken39Kit())

const KitDefinition& Tesken39Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Tesken39";
        k.ultimate.zoom = 1.2f;
        k.otherSkill.ownFreeze = false;
        // No particle is hidden here, because DashEffect hides the ultimate's own.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .distance = 1,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // Wherever the opponent stands: the other skill's hits have no box.
        auto hit = [](bool push) {
            // Two halves make up the whole of kOtherSkillDamage, and the pushing one comes last in
            // the clip.
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .effect = {"Tesken39_Skill3Effect"},
                               .damage = {kOtherSkillDamage, 0.5f},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"DashEffect", DashDef{.skill = SkillKind::Ultimate,
                                   .distance = 1,
                                   .duration = 0.3f,
                                   .targetStop = TargetStop::IfHitting,
                                   .hide = ChargeParticle::Ultimate}},
            {"Skill2", HitEventDef{.skill = SkillKind::Ultimate,
                                   .guard = RangeSlot::Skill2,
                                   .effect = {"Tesken39_Skill2Effect"},
                                   .damage = {kUltimateDamage, 1},
                                   .push = true}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget", hit(false)},
            {"DmgToTargetPush", hit(true)},
        };
        // The box is 2.2 wide around 1.0, so it spans -0.1 to 2.1 and takes in an opponent 1 away,
        // where the dash ends.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}}};
        // The dash runs from 0.05 to 0.35, leaving 0.1 before the hit. Both hits of skill3 fall
        // between the teleport's start and stop.
        k.clips = {{"ultimate", 0.9f, {{0.05f, "DashEffect"}, {0.45f, "Skill2"}}},
                   {"skill3",
                    1.0f,
                    {{0.05f, "StartTele"}, {0.4f, "DmgToTarget"}, {0.6f, "DmgToTargetPush"}, {0.8f, "StopTele"}}}};
        return k;
    }();
    return kit;
}
