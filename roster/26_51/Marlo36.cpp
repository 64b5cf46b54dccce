#include "roster/26_51/Marlo36.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player36Marlo, Marlo36Kit())
KIT_DEFINE_METHODS(Npc36Marlo, Marlo36Kit())

const KitDefinition& Marlo36Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Marlo36";
        k.ultimate.chargeTime = 1.5f;
        // The ultimate's box carries no range flag: its trigger lands Skill2Hit itself.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2Hit", HitEventDef{.skill = SkillKind::Ultimate,
                                      .effect = {"Marlo36_Skill2Effect"},
                                      .damage = {kUltimateDamage, 1},
                                      .push = true}},
            // No sound and no particle: the opponent's slide stopped first when it is being hit.
            {"DashEffect", DashDef{.skill = SkillKind::OtherSkill,
                                   .distance = 2,
                                   .duration = 0.2f,
                                   .targetStop = TargetStop::IfHitting,
                                   .steps = {DashStep::TargetStop, DashStep::Move}}},
            {"DmgToTargetPush2", HitEventDef{.skill = SkillKind::OtherSkill,
                                             .guard = RangeSlot::Skill3,
                                             .effect = {"Marlo36_Skill3Effect"},
                                             .damage = {kOtherSkillDamage, 1},
                                             .push = true,
                                             .turnFrom = Origin::Fighter}},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.4f, 2.0f}, {1.1f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {2.6f, 2.0f}, {1.2f, 0}}};
        // The ultimate's clip calls no event: its hit comes from its box.
        k.clips = {{"ultimate", 1.0f, {}}, {"skill3", 1.0f, {{0.05f, "DashEffect"}, {0.4f, "DmgToTargetPush2"}}}};
        return k;
    }();
    return kit;
}
