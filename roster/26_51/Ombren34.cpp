/*
 * Builds kit 34's definition and runs three steps in code: the teleport's start, the dash and the
 * standing shot. The ultimate starts the teleport of the fighter's own side, strikes through a box
 * guard and then stops the teleport. The other skill dashes, hits and leaves a shot, and both the
 * dash and the shot aim at savePosTarget, the cached position, not at where the opponent is by
 * then. Values that the definition's events do not carry live in Ombren34Steps.
 */
#include "roster/26_51/Ombren34.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "fight/FightServices.h"
#include "fight/projectiles/SkillShoot.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

// The definition's events, and the kit's own teleport start and dash.
#define OMBREN34_METHODS(Class)                                                                                  \
    const ::engine::MethodTable& Class::StaticMethods() {                                                        \
        static const ::engine::MethodTable events = Class::EventTable(Ombren34Kit());                            \
        static const ::engine::MethodTable table(&events, {::engine::Method("StartTele", &Class::StartTele),     \
                                                           ::engine::Method("DashEffect", &Class::DashEffect)}); \
        return table;                                                                                            \
    }                                                                                                            \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

OMBREN34_METHODS(Player34Ombren)
OMBREN34_METHODS(Npc34Ombren)

namespace {

const std::string kStandingShot = "Ombren_Skill3";
// If CaculatorDmgSkill gives 50, the shot carries 50 / 5 = 10. The DmgToTarget hit has its own
// fifth in the definition, so a change to one does not alter the other.
constexpr float kStandingShotShare = 1.0f / 5;
// The dash's way when the fighter stands on the opponent's cached position.
constexpr engine::Vector3 kDashWithoutDirection{1, 0, 0};

}  // namespace

namespace Ombren34Steps {

// The index relies on the order of k.teleports: true gives entry 0 (3.5), false entry 1 (4.0). The
// reference points into a static definition, so it stays valid for as long as the teleport
// coroutine runs.
const TeleportDef& Teleport(bool playerSide) { return Ombren34Kit().teleports[playerSide ? 0 : 1]; }

const DashDef& Dash() {
    // DashEffect reads hide, distance, duration, ease and ignoreTimeScale from here; the last two
    // keep DashDef's defaults.
    static const DashDef dash{.skill = SkillKind::OtherSkill,
                              .distance = 2.3f,
                              .duration = 0.3f,
                              .targetStop = TargetStop::Never,
                              .hide = ChargeParticle::OtherSkill};
    return dash;
}

void DashEffect(BaseController& fighter) {
    const DashDef& dash = Dash();
    KitPatterns::HideParticle(fighter, dash.hide);
    // The dash ends 2.3 before the cached position along this direction. With the opponent cached
    // at x = 10, a fighter at 0 ends at 7.7; one already at 9 also ends at 7.7, so it moves
    // backwards.
    engine::Vector3 way = KitPatterns::Toward(fighter.transform->position(), fighter.savePosTarget);
    // A zero direction would cancel the 2.3 gap and end the dash on the opponent's cached position
    // itself.
    if (way == engine::Vector3::zero()) way = kDashWithoutDirection;
    engine::DOMove(fighter.transform, fighter.savePosTarget - way * dash.distance, dash.duration)
        .SetEase(dash.ease)
        .SetUpdate(dash.ignoreTimeScale);
}

void StandingShot(BaseController& fighter, KitState& kit) {
    engine::GameObject* copy = FightServices::GetPooledObject(kStandingShot);
    if (!copy) return;
    auto* shot = copy->GetComponent<SkillShoot>();
    if (!shot) {
        engine::Log::Error("Fighter kit: the pooled \"" + copy->tag + "\" has no SkillShoot; the step is skipped");
        return;
    }
    // Placed before it is activated, so the copy does not appear for a moment where it was last
    // used.
    copy->transform->SetPosition(fighter.savePosTarget);
    copy->SetActive(true);
    // Set before Shoot, so the shot already carries its fighter, skill and use when it is fired.
    shot->credit = {&fighter, SkillKind::OtherSkill, kit.use(SkillKind::OtherSkill)};
    // Unturned: the shot keeps the velocity and the turn its copy has, and stands where it is put.
    shot->Shoot(engine::Vector3::zero(), fighter.CaculatorDmgSkill(KitDefaults::kOtherSkillDamage) * kStandingShotShare,
                *kit.side().targetTag, false);
}

}  // namespace Ombren34Steps

const KitDefinition& Ombren34Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Ombren34";
        k.ultimate = {.zoom = 0.8f, .chargeTime = 1.3f};
        k.otherSkill = {.zoom = 1.3f};
        // The armed slot must be the one that guards DmgToTargetPush and owns BoxSkill2; with a
        // different slot here, that hit would wait on a box that was not armed.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        // The opponent frozen first, then the particle and the markers, then the slide stopped.
        const std::vector<TeleStartStep> start = {TeleStartStep::Sound,        TeleStartStep::FreezeOpponent,
                                                  TeleStartStep::HideParticle, TeleStartStep::StopAura,
                                                  TeleStartStep::HideArrow,    TeleStartStep::TargetStop,
                                                  TeleStartStep::Blink};
        auto teleport = [&start](float distance) {
            return TeleportDef{.skill = SkillKind::Ultimate,
                               .distance = distance,
                               .hide = ChargeParticle::Ultimate,
                               .targetStop = TargetStop::IfHitting,
                               .start = start};
        };
        // The two differ in distance alone, and StopTele refers to entry 0 on both sides, so they
        // must stay alike in whatever the stop reads. BoxSkill2, 3.4 wide around 2.6, spans 0.9 to
        // 4.3 and so takes in both 3.5 and 4.0.
        k.teleports = {teleport(3.5f), teleport(4.0f)};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::Ultimate,
                                            .guard = RangeSlot::Skill2,
                                            .effect = {"Ombren_Skill2Effect"},
                                            .damage = {kUltimateDamage, 1},
                                            .push = true}},
            {"StopTele", TeleportStopRef{0}},
            // No box guards it: it lands wherever the opponent is.
            {"DmgToTarget", HitEventDef{.skill = SkillKind::OtherSkill,
                                        .effect = {"Ombren_Skill3Effect1"},
                                        .damage = {kOtherSkillDamage, 1.0f / 5}}},
        };
        // No event names this key, because StandingShot asks the pool for it in code, so it is
        // listed separately.
        k.ownStepKeys = {kStandingShot};
        // The box reaches the opponent from where either side's teleport lands.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {3.4f, 2.0f}, {2.6f, 0}}};
        // The dash starts at 0.05 and lasts 0.3, so it is over by 0.35, before the hit at 0.4.
        // Skill3 has no entry in k.events; the class overrides it to fire the standing shot.
        k.clips = {{"ultimate", 1.1f, {{0.05f, "StartTele"}, {0.4f, "DmgToTargetPush"}, {0.7f, "StopTele"}}},
                   {"skill3", 1.0f, {{0.05f, "DashEffect"}, {0.4f, "DmgToTarget"}, {0.5f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
