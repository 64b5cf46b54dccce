/*
 * Describes a teleport strike of many small hits and a second skill whose box lands the blow
 * itself. The ultimate's hits depend on the Skill2 range flag, which is reset when the charge
 * starts and set by the box's trigger on contact. The other skill's trigger instead runs the
 * Skill3Hit event by name, so that key must match the name in the trigger's type.
 */
#include "roster/26_51/Marlo37.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player37Marlo, Marlo37Kit())
KIT_DEFINE_METHODS(Npc37Marlo, Marlo37Kit())

template <class Base>
void Marlo37<Base>::EnterInitUltimate() {
    // Clears contact left from an earlier ultimate. This comes before the box is switched on, so
    // that a contact reported by the new activation is not wiped.
    this->RangeFlag(RangeSlot::Skill2) = false;
    // A fighter without this box skips the activation and still runs the base hook.
    if (engine::GameObject* box = this->HitBox(RangeSlot::Skill2)) box->SetActive(true);
    KitFighter<Base>::EnterInitUltimate();
}

// The header declares these two instantiations extern, so they must exist here, where the member's
// body is visible; without them the program would not link.
template class Marlo37<PlayerController>;
template class Marlo37<NPCController>;

const KitDefinition& Marlo37Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Marlo37";
        k.ultimate.chargeTime = 1.5f;
        k.otherSkill.zoom = 0.8f;
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 2.5f,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // The share 0.0625 is one sixteenth, so sixteen landed hits give the ultimate's full
        // damage.
        auto hit = [](bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {"Marlo37_Skill2Effect"},
                               .damage = {kUltimateDamage, 0.0625f},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget", hit(false)},
            {"DmgToTargetPush", hit(true)},
            // Landed by the other skill's box, on the target itself, turned along the line to it.
            {"Skill3Hit", HitEventDef{.skill = SkillKind::OtherSkill,
                                      .effect = {"Marlo37_Skill3Effect"},
                                      .scatter = std::nullopt,
                                      .damage = {kOtherSkillDamage, 1},
                                      .push = true,
                                      .turnFrom = Origin::Fighter}},
        };
        // The ultimate's box reaches the opponent from where the teleport lands, 2.5 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {3.2f, 2.0f}, {1.7f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {2.6f, 2.0f}, {1.1f, 0}}};
        // The other skill's clip calls no events because its hit comes from box contact.
        k.clips = {TeleportStrikeClip("ultimate"), {"skill3", 0.9f, {}}};
        return k;
    }();
    return kit;
}
