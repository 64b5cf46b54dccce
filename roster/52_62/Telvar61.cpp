/*
 * Defines kit 61 and the one hit that needs code. The ultimate teleports in and fires an unguarded
 * shot, so it uses no box; the other skill arms its box at the charge exit and its hits depend on
 * that box. DmgToTargetPush takes its hit from the table and adds a turn worked out at the moment
 * it runs.
 */
#include "roster/52_62/Telvar61.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitOwnMethods.h"
#include "roster/kit/KitPatterns.h"

namespace {

const std::string kTurnedHit = "DmgToTargetPush";

}  // namespace

// Binding the event name to the method puts the turning version in place of the plain table step.
KIT_DEFINE_METHODS_WITH(Player61Telvar, Telvar61Kit(), ::engine::Method(kTurnedHit, &Player61Telvar::DmgToTargetPush))
KIT_DEFINE_METHODS_WITH(Npc61Telvar, Telvar61Kit(), ::engine::Method(kTurnedHit, &Npc61Telvar::DmgToTargetPush))

template <class Base>
void Telvar61<Base>::DmgToTargetPush() {
    // The result is dereferenced below without a check, so the kit must keep an event of this name
    // that holds a HitEventDef.
    const KitEvent* event = this->definition().FindEvent(kTurnedHit);
    // Without an opponent's transform there is no up direction: the world's.
    const engine::Transform* target = this->targetTranform.get();
    // An upright opponent has up (0, 1), giving 90 degrees; one rolled a quarter turn
    // anticlockwise has (-1, 0), giving 180. The fallback therefore matches an upright opponent.
    const engine::Vector3 up = target ? target->up() : engine::Vector3::up();
    KitPatterns::HitEvent(*this, *this, std::get<HitEventDef>(event->step),
                          KitPatterns::HitOverride::Turn(engine::Mathf::Atan2Deg(up.y, up.x)));
}

// The header declares these extern, so their member definitions are emitted here.
template class Telvar61<PlayerController>;
template class Telvar61<NPCController>;

const KitDefinition& Telvar61Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Telvar61";
        // Setting the one field leaves the rest of the skill's defaults as they were.
        k.ultimate.zoom = 1.3f;
        k.otherSkill.zoom = 0.8f;
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 1,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // An empty scatter differs from 0.3f in leaving the effect on the opponent itself, which
        // the pushing hit asks for.
        auto otherHit = [](const char* key, std::optional<float> scatter, bool push) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .guard = RangeSlot::Skill3,
                               .effect = {key},
                               .scatter = scatter,
                               .damage = {kOtherSkillDamage, 1.0f / 3},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            // Its push is the template's: the kit sets none.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Telvar_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1}}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget", otherHit("Telvar_Skill3_1Effect", 0.3f, false)},
            // Run by Telvar61::DmgToTargetPush, which turns its effect.
            {kTurnedHit, otherHit("Telvar_Skill3_2Effect", std::nullopt, true)},
        };
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {2.6f, 2.0f}, {1.2f, 0}}};
        // The other skill's three hits of 1/3 add up to its whole damage if its box has met the
        // opponent. The last name must match kTurnedHit.
        k.clips = {{"ultimate", 1.0f, {{0.05f, "StartTele"}, {0.45f, "Skill2"}, {0.8f, "StopTele"}}},
                   {"skill3", 0.9f, {{0.3f, "DmgToTarget"}, {0.45f, "DmgToTarget"}, {0.6f, "DmgToTargetPush"}}}};
        return k;
    }();
    return kit;
}
