/*
 * Describes kit 24 as data: two clips call events by name, and the event table turns the names
 * into shots, a teleport and hits. The other skill depends on its order: the charge exit arms the
 * box's slot, the teleport brings the fighter in, two guarded hits follow, the teleport ends and a
 * last shot leaves.
 */
#include "roster/01_25/Pockle24.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player24Pockle, Pockle24Kit())
KIT_DEFINE_METHODS(Npc24Pockle, Pockle24Kit())

const KitDefinition& Pockle24Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Pockle24";
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        // No charge particle hidden at the start: the other skill's shot hides it.
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .start = {TeleStartStep::Sound, TeleStartStep::StopAura, TeleStartStep::HideArrow,
                                  TeleStartStep::TargetStop, TeleStartStep::FreezeOpponent, TeleStartStep::Blink}}};
        // The ultimate starts from its charge particle, so the particle has to last until the shot
        // is out; hideAfter takes it away then.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Pockle_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::OtherSkill,
                                            .guard = RangeSlot::Skill3,
                                            .effect = {"Pockle_Skill3Effect1"},
                                            .damage = {kOtherSkillDamage, 0.5f},
                                            .push = true}},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Pockle_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 0.5f},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {2.6f, 2.0f}, {1.1f, 0}}};
        // One DmgToTargetPush entry serves two moments, 0.4 and 0.55, with half the other skill's
        // damage at each landing. Skill3 waits until 0.85, after StopTele at 0.7, and has no
        // guard, so the shot leaves even when the box has met nobody and the two hits have not
        // landed.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}},
                   {"skill3",
                    1.4f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTargetPush"},
                     {0.55f, "DmgToTargetPush"},
                     {0.7f, "StopTele"},
                     {0.85f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
