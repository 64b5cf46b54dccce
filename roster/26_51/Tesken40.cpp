/*
 * Builds kit 40's definition and runs the end of its other skill in code. The ultimate is data
 * alone: a dash, three plain hits and a pushing one, all four guarded by one box. The other skill
 * teleports in, strikes through its own box, and then Skill3 hides the fighter's markers and fires
 * a standing shot. EndSkill3 brings the markers back, so it has to come after Skill3 in the clip.
 */
#include "roster/26_51/Tesken40.h"

#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

namespace {

// Shared by the shot and ownStepKeys, so the key that is fired and the key that is listed cannot
// drift apart.
const std::string kStandingShotKey = "Tesken40_Skill3Effect2";

}  // namespace

// The definition's events, and the other skill's markers' return, which is the kit's own step.
#define TESKEN40_METHODS(Class)                                                                                \
    const ::engine::MethodTable& Class::StaticMethods() {                                                      \
        static const ::engine::MethodTable events = Class::EventTable(Tesken40Kit());                          \
        static const ::engine::MethodTable table(&events, {::engine::Method("EndSkill3", &Class::EndSkill3)}); \
        return table;                                                                                          \
    }                                                                                                          \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

// Each class gets its own two tables, because the method pointers belong to the class. The events
// table is static and declared first, so the address given to the second table is already built
// and stays valid.
TESKEN40_METHODS(Player40Tesken)
TESKEN40_METHODS(Npc40Tesken)

template <class Base>
void Tesken40<Base>::Skill3() {
    // The aura is stopped only in transform mode and the arrow hidden only when isSamePlayer is
    // set; either pointer may be null, and then that marker is skipped.
    if (this->isTransformMode && this->parAwakening) this->parAwakening->Stop();
    if (this->isSamePlayer && this->arrow) this->arrow->SetActive(false);
    // Set on each call, even when neither marker was touched: it records that this step ran, not
    // that something was visible.
    this->markersHidden = true;
    // The shot is handed over directly instead of being looked up in k.events, which has no Skill3
    // entry.
    KitPatterns::Projectile(*this, *this, Tesken40Shot());
}

template <class Base>
void Tesken40<Base>::EndSkill3() {
    // The clip calls this at 0.95, which is 0.3 after Skill3 hid the markers at 0.65.
    KitPatterns::RestoreMarkers(*this, *this);
}

// Skill3 and EndSkill3 have their bodies only here, so each base the template is used with needs a
// line, placed after those bodies.
template class Tesken40<PlayerController>;
template class Tesken40<NPCController>;

const ProjectileDef& Tesken40Shot() {
    using namespace KitDefaults;
    // Fired with no direction: it keeps its place and its rotation 0; its push is the template's.
    static const ProjectileDef shot{.skill = SkillKind::OtherSkill,
                                    .kind = ProjectileKind::Shot,
                                    .effect = {kStandingShotKey},
                                    .origin = Origin::Target,
                                    .standing = true,
                                    .damage = {kOtherSkillDamage, 0.5f}};
    // The shot's half and the half of DmgToTarget2 add up to the whole of kOtherSkillDamage. The
    // shot hides no particle itself, as the teleport and the other skill's exit both name it.
    return shot;
}

const KitDefinition& Tesken40Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Tesken40";
        k.ultimate.zoom = 0.8f;
        k.ultimate.chargeTime = 1.5f;
        k.otherSkill.ownFreeze = false;
        // The dash names no particle to hide, so the ultimate's is put away on this exit.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        // The other skill has a slot of its own, so contact made by the ultimate's box does not
        // satisfy the guard of DmgToTarget2.
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        // A distance of 3 must stay within BoxSkill3, which is 3.6 wide around 1.9 and so spans
        // 0.1 to 3.7. Beyond 3.7 the opponent's position would lie outside the box.
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .distance = 3,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"DashEffect",
             DashDef{.skill = SkillKind::Ultimate, .distance = 1, .duration = 0.2f, .targetStop = TargetStop::Never}},
            {"DmgToTarget", HitEventDef{.skill = SkillKind::Ultimate,
                                        .guard = RangeSlot::Skill2,
                                        .effect = {"Tesken40_Skill2Effect1"},
                                        .damage = {kUltimateDamage, 1.0f / 9}}},
            // On the target itself, turned along the line from the ultimate's emitter to it.
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::Ultimate,
                                            .guard = RangeSlot::Skill2,
                                            .effect = {"Tesken40_Skill2Effect2"},
                                            .scatter = std::nullopt,
                                            .damage = {kUltimateDamage, 1.0f / 9},
                                            .push = true,
                                            .turnFrom = Origin::UltimateEmitter}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            // The ultimate's plain hit effect, shared by the other skill's hit.
            {"DmgToTarget2", HitEventDef{.skill = SkillKind::OtherSkill,
                                         .guard = RangeSlot::Skill3,
                                         .effect = {"Tesken40_Skill2Effect1"},
                                         .damage = {kOtherSkillDamage, 0.5f}}},
        };
        // Listed here because the shot is defined outside k.events, in Tesken40Shot.
        k.ownStepKeys = {kStandingShotKey};
        // The other skill's box reaches the opponent from where the teleport lands, 3 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {3.6f, 2.0f}, {1.9f, 0}}};
        // The dash runs from 0.05 to 0.25, ahead of the first hit at 0.35. DmgToTarget is one
        // entry fired three times, so with the pushing hit the ultimate deals 3/9 + 1/9 = 4/9 of
        // kUltimateDamage if all four land; adding or removing a moment changes that total.
        k.clips = {{"ultimate",
                    0.9f,
                    {{0.05f, "DashEffect"},
                     {0.35f, "DmgToTarget"},
                     {0.45f, "DmgToTarget"},
                     {0.55f, "DmgToTarget"},
                     {0.7f, "DmgToTargetPush"}}},
                   {"skill3",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget2"},
                     {0.55f, "StopTele"},
                     {0.65f, "Skill3"},
                     {0.95f, "EndSkill3"}}}};
        return k;
    }();
    return kit;
}
