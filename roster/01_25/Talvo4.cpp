/*
 * Defines kit 4, the one here with three range slots. The ultimate strikes through a long box,
 * dashes, then strikes again through a shorter one. The other skill teleports, ends the teleport
 * before its hits, and closes with a beam. Each slot has to agree in four places: the exit that
 * arms it, the hit that tests it, its box, and the trigger classes in the header.
 */
#include "roster/01_25/Talvo4.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player4Talvo, Talvo4Kit())
KIT_DEFINE_METHODS(Npc4Talvo, Talvo4Kit())

const KitDefinition& Talvo4Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Talvo4";
        // Both ultimate slots are armed together, since no second charge exit comes between the
        // first hit and the push. They stay separate so that contact with the long box does not
        // count for the short one.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2, RangeSlot::Skill2_1}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        // Its own teleport: no blink at the start, the opponent frozen before the wait and its
        // slide stopped after it; the end stops the slide whatever the opponent is doing.
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::Never,
                        .start = {TeleStartStep::StopAura, TeleStartStep::HideArrow, TeleStartStep::HideParticle,
                                  TeleStartStep::Sound, TeleStartStep::FreezeOpponent},
                        .afterWait = TargetStop::IfFrozen,
                        .stop = {TeleStopStep::ShowAura, TeleStopStep::ShowArrow, TeleStopStep::Sound,
                                 TeleStopStep::ZeroVelocity, TeleStopStep::Blink}}};
        // What the two ultimate hits do not share comes in as arguments: slot, push, loop time and
        // leading sound. Scatter is set to an empty optional, where the other hits give a number.
        // Each carries half the damage, 0.5 + 0.5 = 1 when both land.
        auto ultimateHit = [](RangeSlot guard, bool push, float timeLoopHit, KitSound soundFirst) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = guard,
                               .effect = {"Talvo4_Skill2Effect"},
                               .scatter = std::nullopt,
                               .damage = {kUltimateDamage, 0.5f},
                               .push = push,
                               .timeLoopHit = timeLoopHit,
                               .soundFirst = soundFirst};
        };
        // These hits use the common hit key, not an effect of the kit's own. Two plain hits and a
        // push at one seventh make 3/7, and the beam brings its own seventh.
        auto otherHit = [](bool push) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .guard = RangeSlot::Skill3,
                               .effect = {kHitKey},
                               .scatter = 0.4f,
                               .damage = {kOtherSkillDamage, 1.0f / 7},
                               .push = push};
        };
        // Both skills share this one table, so the names must differ: DmgToTargetPush belongs to
        // the ultimate, and the other skill's hits carry a 2. The dash hides no particle because
        // the ultimate's exit has already done it.
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Its own step: the sound plays before the range is tested, in range or not.
            {"Skill2", ultimateHit(RangeSlot::Skill2, false, 1.5f, KitSound::Skill2)},
            // A dash on game time: it stands still while the clock does.
            {"DashSkill",
             DashDef{.skill = SkillKind::Ultimate,
                     .distance = 1.5f,
                     .duration = 0.2f,
                     .ignoreTimeScale = false,
                     .targetStop = TargetStop::IfFrozen,
                     .sound = kTeleportSound,
                     .steps = {DashStep::TargetStop, DashStep::Sound, DashStep::ZeroTargetVelocity, DashStep::Move}}},
            {"DmgToTargetPush", ultimateHit(RangeSlot::Skill2_1, true, kTimeLoopHit, KitSound::None)},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget2", otherHit(false)},
            {"DmgToTargetPush2", otherHit(true)},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Talvo4_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1.0f / 7}}},
        };
        // Read as size and centre, the long box runs from 3.4 - 3.5 = -0.1 to 6.9 and the short
        // one from -0.1 to 2.9. The first hit can thus reach an opponent the dash has yet to close
        // on.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {7.0f, 2.5f}, {3.4f, 0}},
                      {RangeSlot::Skill2_1, "BoxSkill2_1", {3.0f, 2.0f}, {1.4f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {2.4f, 2.0f}, {1.1f, 0}}};
        // At normal clock speed the dash runs from 0.3 to 0.5, so the push at 0.6 tests the short
        // box after the move. In skill3, StopTele at 0.35 precedes the first hit at 0.45; moving
        // it later would put hits inside the teleport.
        k.clips = {{"ultimate", 0.9f, {{0.1f, "Skill2"}, {0.3f, "DashSkill"}, {0.6f, "DmgToTargetPush"}}},
                   {"skill3",
                    1.4f,
                    {{0.05f, "StartTele"},
                     {0.35f, "StopTele"},
                     {0.45f, "DmgToTarget2"},
                     {0.55f, "DmgToTarget2"},
                     {0.65f, "DmgToTargetPush2"},
                     {0.8f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
