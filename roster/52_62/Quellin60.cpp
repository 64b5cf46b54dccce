/*
 * Describes kit 60 entirely as data, with no methods of its own beyond the generated tables. The
 * ultimate teleports in and lands one hit guarded by its box, while the other skill is a run of
 * unguarded hits fired by its clip.
 */
#include "roster/52_62/Quellin60.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player60Quellin, Quellin60Kit())
KIT_DEFINE_METHODS(Npc60Quellin, Quellin60Kit())

const KitDefinition& Quellin60Kit() {
    using namespace KitDefaults;
    // Built on the first call and kept for the life of the program, so references to it stay
    // valid.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Quellin60";
        // The teleport, not the charge exit, hides the ultimate's particle.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        // Nothing is armed here, as the other skill's hits have no guard to satisfy.
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 1,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // No box: the other skill's hits land wherever the opponent stands.
        auto otherHit = [](const char* key, bool push) {
            // The factor is a float division; the integer form 1 / 11 would give 0.
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .effect = {key},
                               .scatter = 0.3f,
                               .damage = {kOtherSkillDamage, 1.0f / 11},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"Skill2", HitEventDef{.skill = SkillKind::Ultimate,
                                   .guard = RangeSlot::Skill2,
                                   .effect = {"Quellin_Skill2Effect"},
                                   .scatter = 0.3f,
                                   .damage = {kUltimateDamage, 1},
                                   .push = true}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget", otherHit("Quellin_Skill3_1Effect", false)},
            {"DmgToTargetPush", otherHit("Quellin_Skill3_2Effect", true)},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.4f, 2.0f}, {1.1f, 0}}};
        // The ultimate's single hit falls between teleport start and stop. The other skill fires
        // three plain hits and one pushing hit, 4 x 1/11, or about 0.36 of its damage in all.
        k.clips = {{"ultimate", 1.0f, {{0.05f, "StartTele"}, {0.45f, "Skill2"}, {0.8f, "StopTele"}}},
                   {"skill3",
                    1.0f,
                    {{0.3f, "DmgToTarget"}, {0.4f, "DmgToTarget"}, {0.5f, "DmgToTarget"}, {0.65f, "DmgToTargetPush"}}}};
        return k;
    }();
    return kit;
}
