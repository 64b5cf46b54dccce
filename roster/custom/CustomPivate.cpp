/*
 * Defines a fighter with a teleport strike for its ultimate and a standing shot for its other
 * skill. The ultimate's charge exit arms a box, the teleport brings that box within reach of the
 * opponent, and two guarded hits follow. The other skill needs neither box nor exit step: its clip
 * fires the shot, which then hides the charge particle.
 */
#include "roster/custom/CustomPivate.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(PlayerCustomPivate, CustomPivateKit())
KIT_DEFINE_METHODS(NpcCustomPivate, CustomPivateKit())

const KitDefinition& CustomPivateKit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "CustomPivate";
        k.ultimate = {.zoom = 1.2f, .chargeTime = 1.1f, .ownFreeze = false};
        k.otherSkill = {.zoom = 0.8f, .chargeTime = 1.5f, .ownFreeze = false};
        // The ultimate's particle stays shown after the charge exit: the teleport hides it.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        // StartTele and StopTele refer to this entry by index 0, so a teleport added in front of
        // it would be run in its place.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 2.5f,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // The two hits differ only in effect and push. Each carries half the damage, so both
        // together give 2 x 0.5 = 1, the whole of kUltimateDamage; a further hit in the clip needs
        // smaller shares.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .scatter = 0.3f,
                               .damage = {kUltimateDamage, 0.5f},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("CustomPirate_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("CustomPirate_Skill2Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
            // Fired with no direction: it stands at the emitter, unturned, and hits what comes in.
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"CustomPirate_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // The ultimate's box reaches the opponent from where the teleport lands, 2.5 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {3.2f, 2.0f}, {1.7f, 0}}};
        // The order matters: the teleport starts at 0.05, and the first hit at 0.45 leaves 0.4 for
        // the box to meet the opponent. A guarded hit fired before that contact would not land.
        k.clips = {{"ultimate",
                    1.1f,
                    {{0.05f, "StartTele"}, {0.45f, "DmgToTarget"}, {0.65f, "DmgToTargetPush"}, {0.9f, "StopTele"}}},
                   {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
