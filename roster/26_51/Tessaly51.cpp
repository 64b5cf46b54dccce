/*
 * Describes a fighter as data: clips fire named events at set times, and the event table turns
 * those names into teleport steps or shots. The ultimate needs its steps in order, because its
 * shot is placed at an emitter that the teleport has first carried next to the opponent. The other
 * skill is a single shot with no teleport.
 */
#include "roster/26_51/Tessaly51.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player51Tessaly, Tessaly51Kit())
KIT_DEFINE_METHODS(Npc51Tessaly, Tessaly51Kit())

const KitDefinition& Tessaly51Kit() {
    using namespace KitDefaults;
    // Built on the first call and then shared by reference, so callers must not expect a copy of
    // their own.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Tessaly51";
        k.ultimate = {.zoom = 1.2f};
        k.otherSkill = {.zoom = 0.8f};
        // The teleport hides the ultimate's particle, not the charge exit.
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // StartTele and StopTele below refer to this entry by its index, 0; a new entry goes after
        // it, or both references must change.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Tessaly51_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .standing = true,
                                     .damage = {kUltimateDamage, 1}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Tessaly51_Skill3"},
                                     .origin = Origin::OtherSkillParticle,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // The shot comes 0.1 after StopTele (0.45 - 0.35).
        k.clips = {{"ultimate", 1.1f, {{0.05f, "StartTele"}, {0.35f, "StopTele"}, {0.45f, "Skill2"}}},
                   {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
