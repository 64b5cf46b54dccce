/*
 * Describes two melee skills that share one dash event, for the player and the NPC fighter alike.
 * Each charge exit arms that skill's own box, contact sets the matching range flag, and the
 * skill's hit events are guarded by that flag. The dash has to bring the fighter close before the
 * clip calls the first hit.
 */
#include "roster/26_51/Lioren33.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player33Lioren, Lioren33Kit())
KIT_DEFINE_METHODS(Npc33Lioren, Lioren33Kit())

const KitDefinition& Lioren33Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Lioren33";
        k.ultimate.chargeTime = 1.6f;
        k.otherSkill.chargeTime = 1.6f;
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        // The guard must be the slot that the same skill's exit arms. Any skill other than the
        // ultimate takes the other skill's damage index.
        auto hit = [](SkillKind skill, RangeSlot guard, const char* key, float share, bool push) {
            const int index = skill == SkillKind::Ultimate ? kUltimateDamage : kOtherSkillDamage;
            return HitEventDef{.skill = skill, .guard = guard, .effect = {key}, .damage = {index, share}, .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Played by both skills' clips: it hides both charge particles, whichever skill runs.
            {"DashEffect",
             DashDef{
                 .distance = 1, .duration = 0.5f, .targetStop = TargetStop::IfHitting, .hide = ChargeParticle::Both}},
            {"DmgToTarget", hit(SkillKind::Ultimate, RangeSlot::Skill2, "Lioren_Skill2Effect1", 0.25f, false)},
            {"DmgToTargetPush", hit(SkillKind::Ultimate, RangeSlot::Skill2, "Lioren_Skill2Effect2", 0.25f, true)},
            // The other skill's two hits show the same effect.
            {"DmgToTarget2", hit(SkillKind::OtherSkill, RangeSlot::Skill3, "Lioren_Skill3Effect", 0.5f, false)},
            {"DmgToTargetPush2", hit(SkillKind::OtherSkill, RangeSlot::Skill3, "Lioren_Skill3Effect", 0.5f, true)},
        };
        // Each box covers from 0 to 2 along x, so an opponent left 1 away by the dash stands at
        // its middle.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.0f, 2.0f}, {1.0f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {2.0f, 2.0f}, {1.0f, 0}}};
        // The dash starts at 0.05 and lasts 0.5, ending at 0.55, just before the first hit at 0.6.
        // A longer dash or an earlier hit would make them overlap. The ultimate calls DmgToTarget
        // twice, then the push; the other skill's two halves add up to its full damage.
        k.clips = {{"ultimate",
                    1.1f,
                    {{0.05f, "DashEffect"}, {0.6f, "DmgToTarget"}, {0.75f, "DmgToTarget"}, {0.9f, "DmgToTargetPush"}}},
                   {"skill3", 1.1f, {{0.05f, "DashEffect"}, {0.6f, "DmgToTarget2"}, {0.8f, "DmgToTargetPush2"}}}};
        return k;
    }();
    return kit;
}
