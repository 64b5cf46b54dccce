/*
 * Defines kit 55, whose ultimate departs from the table in two places: where its teleport lands
 * and how its hits get their damage. The landing is chosen from the fighter's height by
 * Slivver55Landing. The damage is computed once in ExitInitUltimate and kept in dmgSkill2, which
 * Skill2 and Skill2Push then hand to the shared hit code, so the charge exit must run before those
 * events. The other skill runs straight from the table.
 */
#include "roster/52_62/Slivver55.h"

#include <variant>

#include "engine/core/Transform.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

namespace {

// These names key both the events and the method table, and the clip spells them out again as
// literals; a rename must change the clip too.
const std::string kHit = "Skill2";
const std::string kPushingHit = "Skill2Push";

// Below this height above the arena's floor the teleport lands past the opponent.
constexpr float kLowHeight = 0.5f;
constexpr float kPastWhenLow = 2.0f;
constexpr float kShortWhenHigh = 3.0f;

// The name must be that of an event in this kit that holds a HitEventDef: the lookup result is
// dereferenced unchecked, and std::get throws on another step type. It must not be called while
// the kit is being built, because that would re-enter the static's initialisation.
const HitEventDef& UltimateHit(const std::string& name) {
    return std::get<HitEventDef>(Slivver55Kit().FindEvent(name)->step);
}

}  // namespace

// The definition's events, with the ultimate's two hits dealing the damage fixed at its charge exit.
#define SLIVVER55_METHODS(Class)                                                                                   \
    const ::engine::MethodTable& Class::StaticMethods() {                                                          \
        static const ::engine::MethodTable events = Class::EventTable(Slivver55Kit());                             \
        static const ::engine::MethodTable table(                                                                  \
            &events, {::engine::Method(kHit, &Class::Skill2), ::engine::Method(kPushingHit, &Class::Skill2Push)}); \
        return table;                                                                                              \
    }                                                                                                              \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

// The two hit methods stand in the class's own table under the same names as kit events, so those
// events reach the methods and use the stored damage.
SLIVVER55_METHODS(Player55Slivver)
SLIVVER55_METHODS(Npc55Slivver)

float Slivver55Landing(const BaseController& fighter) {
    // The comparison is strict. With bottomBound at -4 the limit is -3.5: a fighter at -3.8 is low
    // and gets -2, past the opponent, while one at exactly -3.5 gets 3, short of it.
    const bool low = fighter.transform->position().y < fighter.generalData->bottomBound + kLowHeight;
    return low ? -kPastWhenLow : kShortWhenHigh;
}

template <class Base>
void Slivver55<Base>::ExitInitUltimate() {
    KitFighter<Base>::ExitInitUltimate();
    // The share is read from the plain hit but serves the pushing hit too, so the two definitions
    // must keep the same share. If CaculatorDmgSkill gives 200, dmgSkill2 becomes 200 x 1/20 = 10.
    const DamageShare& share = UltimateHit(kHit).damage;
    dmgSkill2 = this->CaculatorDmgSkill(share.index) * share.factor;
}

template <class Base>
void Slivver55<Base>::Skill2() {
    // Uses the stored value instead of computing it at the hit, so a change in the fighter's
    // damage after the charge exit does not alter it. Before the first charge exit it is still 0.
    KitPatterns::HitEvent(*this, *this, UltimateHit(kHit), KitPatterns::HitOverride::Damage(dmgSkill2));
}

template <class Base>
void Slivver55<Base>::Skill2Push() {
    KitPatterns::HitEvent(*this, *this, UltimateHit(kPushingHit), KitPatterns::HitOverride::Damage(dmgSkill2));
}

// The header's extern declarations rely on these instantiations for the member definitions.
template class Slivver55<PlayerController>;
template class Slivver55<NPCController>;

const KitDefinition& Slivver55Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Slivver55";
        k.ultimate = {.zoom = 1.2f, .chargeTime = 1.5f, .ownFreeze = false};
        k.otherSkill = {.zoom = 0.8f, .ownFreeze = false};
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        // No fixed distance is given, because the landing function supplies it.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart(),
                        .landing = Slivver55Landing}};
        // The ultimate's share is worked out once, at its charge exit (Slivver55::dmgSkill2).
        const DamageShare ultimateShare{kUltimateDamage, 1.0f / 20};
        // The clip fires three of these hits, so 3/5 of the other skill's damage lands if its box
        // has met the opponent.
        const DamageShare otherShare{kOtherSkillDamage, 1.0f / 5};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            // Anywhere in the whole unit disc round the opponent.
            {kHit, HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {"Slivver_Skill2Effect"},
                               .scatter = 1.0f,
                               .damage = ultimateShare}},
            {kPushingHit, HitEventDef{.skill = SkillKind::Ultimate,
                                      .guard = RangeSlot::Skill2,
                                      .effect = {"Slivver_Skill2Effect"},
                                      .scatter = 0.3f,
                                      .damage = ultimateShare,
                                      .push = true,
                                      .timeLoopHit = 0.5f}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget", HitEventDef{.skill = SkillKind::OtherSkill,
                                        .guard = RangeSlot::Skill3,
                                        .effect = {"Slivver_Skill3Effect"},
                                        .scatter = 0.3f,
                                        .damage = otherShare}},
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::OtherSkill,
                                            .guard = RangeSlot::Skill3,
                                            .effect = {"Slivver_Skill3Effect"},
                                            .scatter = 0.3f,
                                            .damage = otherShare,
                                            .push = true}},
        };
        // The ultimate's box reaches both ways: the low teleport lands past the opponent, which is
        // then behind the fighter until it turns.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {6.0f, 2.4f}, {0, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {3.0f, 2.2f}, {1.4f, 0}}};
        // Three plain hits and one pushing hit make 4 x 1/20, a fifth of the ultimate damage. All
        // four fall between StartTele and StopTele.
        k.clips = {{"ultimate",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "Skill2"},
                     {0.5f, "Skill2"},
                     {0.6f, "Skill2"},
                     {0.75f, "Skill2Push"},
                     {0.95f, "StopTele"}}},
                   {"skill3", 1.0f, {{0.3f, "DmgToTarget"}, {0.45f, "DmgToTarget"}, {0.6f, "DmgToTargetPush"}}}};
        return k;
    }();
    return kit;
}
