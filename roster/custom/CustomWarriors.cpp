/*
 * Defines a fighter with a beam ultimate and a teleport strike, and adds two charge objects that
 * the kit's data does not cover. The state overrides light and put away those objects around the
 * other skill's charge, while the kit definition drives the rest through clips and named events.
 * The charge exit still has to reach the kit, as it arms the box that guards the strike's hits.
 */
#include "roster/custom/CustomWarriors.h"

#include "roster/kit/KitChargeObjects.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

KIT_DEFINE_METHODS(PlayerCustomWarrios, CustomWarriorsKit())
KIT_DEFINE_METHODS(NpcCustomWarriors, CustomWarriorsKit())

template <class Base>
void CustomWarriors<Base>::EnterPrepareDead() {
    // The charge exit puts away only the first object, so the second may still be lit when the
    // fighter falls.
    KitChargeObjects::Show(objTuLucSkill3_1, false);
    KitChargeObjects::Show(objTuLucSkill3_2, false);
    Base::EnterPrepareDead();
}

template <class Base>
void CustomWarriors<Base>::EnterWin() {
    KitChargeObjects::Show(objTuLucSkill3_1, false);
    KitChargeObjects::Show(objTuLucSkill3_2, false);
    Base::EnterWin();
}

template <class Base>
void CustomWarriors<Base>::EnterInitOtherSkill() {
    // Calls the side's controller directly, past the kit fighter's level, and so has to run the
    // kit's charge itself on the next line.
    Base::EnterInitOtherSkill();
    KitPatterns::EnterCharge(*this, *this, SkillKind::OtherSkill, this->definition().otherSkill);
    KitChargeObjects::Show(objTuLucSkill3_1, true);
    KitChargeObjects::Show(objTuLucSkill3_2, false);
    // Takes the same chargeTime that EnterCharge gets through the definition, 1.1 here, so one
    // edit of the kit changes both.
    this->StartCoroutine(this->IeTuLucOther(this->definition().otherSkill.chargeTime));
}

template <class Base>
void CustomWarriors<Base>::ExitInitOtherSkill() {
    // Unlike the entry, this goes through the kit fighter's level: otherSkillExit arms the Skill3
    // box there, and without it the two guarded hits would not land.
    CustomHeroFighter<Base>::ExitInitOtherSkill();
    KitChargeObjects::Show(objTuLucSkill3_1, false);
}

template <class Base>
void CustomWarriors<Base>::Skill3Tuluc() {
    KitChargeObjects::Show(objTuLucSkill3_2, true);
}

// Both fields are null until this runs; the state methods above show and hide the objects it
// stores. They sit 0.4 to either side of the root at the same height.
template <class Base>
void CustomWarriors<Base>::AddOwnParts(engine::GameObject& root) {
    objTuLucSkill3_1 = KitChargeObjects::Add(root, "TuLucSkill3_1", {-0.4f, 1.1f, 0});
    objTuLucSkill3_2 = KitChargeObjects::Add(root, "TuLucSkill3_2", {0.4f, 1.1f, 0});
}

// The header declares these two instantiations extern and the member bodies are in this file, so
// the code for them is generated here. They must stay below the member definitions, and a further
// Base would need its own line.
template class CustomWarriors<PlayerController>;
template class CustomWarriors<NPCController>;

const KitDefinition& CustomWarriorsKit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "CustomWarriors";
        k.ultimate = {.zoom = 1.2f, .chargeTime = 1.0f, .ownFreeze = false};
        k.otherSkill = {.zoom = 0.8f, .chargeTime = 1.1f, .ownFreeze = false};
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        // No particle is hidden at this exit: the teleport does that, and the closing shot names
        // the same particle again.
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .distance = 1,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // Two hits of 0.25 and the closing shot's 0.25 come to 0.75 of kOtherSkillDamage when
        // everything lands, or 0.25 when only the unguarded shot does.
        auto hit = [](bool push) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .guard = RangeSlot::Skill3,
                               .effect = {"CustomWarriors_Skill3HitAttack"},
                               .scatter = 0.3f,
                               .damage = {kOtherSkillDamage, 0.25f},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"CustomWarriors_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1}}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit(false)},
            {"DmgToTargetPush", hit(true)},
            {"StopTele", TeleportStopRef{0}},
            // Not guarded: it always fires.
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"CustomWarriors_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 0.25f},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // This box has to reach the opponent from the teleport's landing point, so its size and
        // offset depend on the distance of 1 set above.
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {2.4f, 2.0f}, {1.1f, 0}}};
        // Both guarded hits fall between the teleport's start and stop; the shot leaves at 0.85,
        // after the stop at 0.75.
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}}},
                   {"skill3",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget"},
                     {0.55f, "DmgToTargetPush"},
                     {0.75f, "StopTele"},
                     {0.85f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
