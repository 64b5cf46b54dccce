#include "roster/custom/CustomSuperHero.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(PlayerCustomSuperHero, CustomSuperHeroKit())
KIT_DEFINE_METHODS(NpcCustomSuperHero, CustomSuperHeroKit())

const KitDefinition& CustomSuperHeroKit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "CustomSuperHero";
        k.ultimate = {.zoom = 1.2f, .chargeTime = 1.0f, .ownFreeze = false};
        // The other skill's box is armed as its charge starts, not at its exit; it is put away
        // when the other skill's state ends, should nothing have met it.
        k.otherSkill = {.zoom = 0.8f, .chargeTime = 1.1f, .ownFreeze = true, .armAtStart = {RangeSlot::Skill3}};
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 1,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"CustomSuper_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1}}},
            // Through the opponent to 5 beyond it, with no sound and nothing hidden.
            {"DashEffect", DashDef{.skill = SkillKind::OtherSkill,
                                   .distance = 5,
                                   .pastTarget = true,
                                   .duration = 0.5f,
                                   .targetStop = TargetStop::IfHitting,
                                   .steps = {DashStep::TargetStop, DashStep::Move}}},
            // Landed by the box's trigger, exactly on the target.
            {"TakeDmgSkill3", HitEventDef{.skill = SkillKind::OtherSkill,
                                          .effect = {"CustomSuper_Skill3Effect"},
                                          .scatter = std::nullopt,
                                          .damage = {kOtherSkillDamage, 1},
                                          .push = true}},
        };
        // The box goes with the fighter through the opponent.
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {1.6f, 2.0f}, {0.6f, 0}}};
        k.clips = {{"ultimate", 0.9f, {{0.05f, "StartTele"}, {0.35f, "StopTele"}, {0.45f, "Skill2"}}},
                   {"skill3", 0.9f, {{0.1f, "DashEffect"}}}};
        return k;
    }();
    return kit;
}
