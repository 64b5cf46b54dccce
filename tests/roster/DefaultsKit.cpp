#include "tests/roster/DefaultsKit.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(PlayerDefaultsKit, DefaultsKit())
KIT_DEFINE_METHODS(NpcDefaultsKit, DefaultsKit())

const KitDefinition& DefaultsKit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "TestDefaults";
        k.ultimate = UltimateCharge();
        k.otherSkill = OtherSkillCharge();
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = kTeleportDistance,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = {TeleStartStep::Sound, TeleStartStep::HideParticle, TeleStartStep::StopAura,
                                  TeleStartStep::HideArrow, TeleStartStep::TargetStop, TeleStartStep::FreezeOpponent,
                                  TeleStartStep::Blink},
                        .wait = kTeleportWait,
                        .stop = TeleportStop()}};
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .scatter = kScatterRadius,
                               .damage = {kUltimateDamage, 1.0f / 11},
                               .push = push,
                               .timeLoopHit = kTimeLoopHit};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Tamrel_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("Tamrel_Skill2Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
            {"DashSkill", DashDef{.skill = SkillKind::OtherSkill,
                                  .distance = kDashDistance,
                                  .duration = 0.3f,
                                  .targetStop = TargetStop::IfHitting,
                                  .hide = ChargeParticle::OtherSkill,
                                  .steps = {DashStep::HideParticle, DashStep::TargetStop, DashStep::Move}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {kTestBurstKey},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.6f, 2.0f}, {1.2f, 0}}};
        using namespace DefaultsClip;
        k.clips = {{"ultimate",
                    kUltimateLength,
                    {{kStartTele, "StartTele"},
                     {kFirstHit, "DmgToTarget"},
                     {kSecondHit, "DmgToTarget"},
                     {kPushHit, "DmgToTargetPush"},
                     {kStopTele, "StopTele"}}},
                   {"skill3", kOtherSkillLength, {{kDash, "DashSkill"}, {kBeam, "Skill3"}}}};
        return k;
    }();
    return kit;
}
