/*
 * Defines a kit whose ultimate is one slow-charging shot and whose other skill chains a dash,
 * three hits and a beam. The hits name no guard and the kit has no hit boxes, so their timing
 * rests on the clip alone. Both fighter classes take their events from this definition.
 */
#include "roster/01_25/Mekron21.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player14Mekron21, Mekron21Kit())
KIT_DEFINE_METHODS(Npc14Mekron21, Mekron21Kit())

const KitDefinition& Mekron21Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Mekron21";
        // This overrides the charge time for the ultimate alone; the other skill keeps its
        // default.
        k.ultimate.chargeTime = 1.3f;
        k.otherSkill.ownFreeze = false;
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // The two hits share effect, scatter and damage; the last one pushes and passes its own
        // loop time of 0.5 in place of kTimeLoopHit.
        auto hit = [](bool push, float timeLoopHit) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .effect = {kHitKey},
                               .scatter = 0.5f,
                               .damage = {kOtherSkillDamage, 1.0f / 6},
                               .push = push,
                               .timeLoopHit = timeLoopHit};
        };
        // The ultimate's shot carries the full damage in one go. The other skill is split into
        // sixths, one for each hit call and one for the beam.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Mekron21_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            // The sound first, then the opponent stopped whatever it is doing, then the move.
            {"DashSkill", DashDef{.skill = SkillKind::OtherSkill,
                                  .distance = 2,
                                  .duration = 0.3f,
                                  .ignoreTimeScale = true,
                                  .targetStop = TargetStop::Always,
                                  .sound = kTeleportSound,
                                  .steps = {DashStep::Sound, DashStep::TargetStop, DashStep::Move}}},
            {"DmgToTarget", hit(false, kTimeLoopHit)},
            {"DmgToTargetPush", hit(true, 0.5f)},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Mekron21_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1.0f / 6}}},
        };
        // At normal time scale the dash runs from 0.05 to 0.35, so it is over before the first hit
        // at 0.45. Three hits and the beam at 1/6 each add up to 4/6 of kOtherSkillDamage; adding
        // or removing a clip entry changes that total.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}},
                   {"skill3",
                    1.3f,
                    {{0.05f, "DashSkill"},
                     {0.45f, "DmgToTarget"},
                     {0.55f, "DmgToTarget"},
                     {0.65f, "DmgToTargetPush"},
                     {0.85f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
