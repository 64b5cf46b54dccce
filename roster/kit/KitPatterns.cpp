/*
 * Carries out the steps of a kit's skills on the fighter, its opponent and the kit's state. A
 * charge runs in order: EnterCharge stops game time, ChargeRoutine waits in real time and moves
 * the animator parameter on, and ExitCharge restarts time and stores the use that later hits and
 * launches are credited to. A teleport leaves two marks in the kit state, markersHidden and
 * opponentFrozenByTeleport, from which EndSkillState undoes what is still pending. Aims and
 * landing points are worked out from the fighter's savePosTarget, not from the opponent's
 * transform.
 */
#include "roster/kit/KitPatterns.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "fight/BaseController.h"
#include "fight/FightServices.h"
#include "fight/effects/SkillParticle.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillOrvane.h"
#include "fight/projectiles/SkillShoot.h"
#include "roster/kit/KitDefaults.h"

namespace KitPatterns {
namespace {

// A skill other than Ultimate goes to the AnotherSkill parameter. EnterCharge writes 0 when the
// charge begins and ChargeRoutine writes 2 when its time is up.
void SetParameter(BaseController& fighter, SkillKind skill, int value) {
    if (!fighter.animator) return;
    if (skill == SkillKind::Ultimate) {
        fighter.animator->SetInteger("Ultimate", value);
    } else {
        fighter.animator->SetInteger("AnotherSkill", value);
    }
}

// Falls back to the fighter's own transform when the named part is missing, so callers use the
// result without a null test. Target gives the fighter's transform too, so code that may meet
// Target has to read savePosTarget itself, as PositionOf and ProjectileFrom do.
engine::Transform* OriginOf(BaseController& fighter, Origin origin) {
    switch (origin) {
        case Origin::UltimateEmitter:
            return fighter.trnTuLuc ? fighter.trnTuLuc : fighter.transform;
        case Origin::OtherSkillEmitter:
            return fighter.trnTuLucAnotherSkill ? fighter.trnTuLucAnotherSkill : fighter.transform;
        case Origin::Fighter:
        case Origin::Target:  // no transform: PositionOf
            break;
        case Origin::UltimateParticle:
            return fighter.parTuluc ? fighter.parTuluc->transform : fighter.transform;
        case Origin::OtherSkillParticle:
            return fighter.parTuLucAnotherSkill ? fighter.parTuLucAnotherSkill->transform : fighter.transform;
        case Origin::ShootPoint:
            return fighter.shootPoint ? fighter.shootPoint : fighter.transform;
    }
    return fighter.transform;
}

engine::Vector3 PositionOf(BaseController& fighter, Origin origin) {
    return origin == Origin::Target ? fighter.savePosTarget : OriginOf(fighter, origin)->position();
}

// The pooled copy's launching component, or null with the fault logged.
template <class T>
T* Launcher(engine::GameObject& copy, const char* component) {
    T* launcher = copy.GetComponent<T>();
    if (!launcher) {
        engine::Log::Error("Fighter kit: the pooled \"" + copy.tag + "\" has no " + component +
                           "; the step is skipped");
    }
    return launcher;
}

bool Charging(const BaseController& fighter) {
    return fighter.animator && (fighter.animator->IsInState(KitDefaults::kUltimateChargeState) ||
                                fighter.animator->IsInState(KitDefaults::kOtherSkillChargeState));
}

// Each box shown with its range flag cleared, so that the use measures the range anew.
void ArmBoxes(KitState& kit, const std::vector<RangeSlot>& slots) {
    for (RangeSlot slot : slots) {
        // Cleared before the box comes on: KitHitTrigger sets the flag on entry, and clearing it
        // afterwards could wipe an entry already reported.
        kit.RangeFlag(slot) = false;
        SetShown(kit.HitBox(slot), true);
    }
}

void PlayTeleportSound(BaseController& fighter) { fighter.PlaySound(KitDefaults::kTeleportSound, false); }

void ShowAura(BaseController& fighter) {
    // A fighter knocked out has lost its aura for good.
    if (fighter.isTransformMode && fighter.parAwakening && !fighter.isDead) fighter.parAwakening->Play();
}

void ShowArrow(BaseController& fighter) {
    if (fighter.isSamePlayer) SetShown(fighter.arrow, true);
}

void Blink(BaseController& fighter) { ShowPooled(KitDefaults::kBlinkKey, fighter.transform->position()); }

}  // namespace

// Unit direction, or zero when the points are no farther apart than kNoDirection, which also
// avoids dividing by zero. A difference of (3, 4, 0) has length 5 and, above that threshold, gives
// (0.6, 0.8, 0).
engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    return length > KitDefaults::kNoDirection ? d / length : engine::Vector3::zero();
}

// The point that lies `distance` before the target on the line from `from`. With the target at x =
// 10 and `from` at x = 0, a distance of 2 gives 8 and a distance of -2 gives 12, beyond the
// target. If the two points coincide, the result is the target itself.
engine::Vector3 ShortOf(engine::Vector3 target, engine::Vector3 from, float distance) {
    return target - Toward(from, target) * distance;
}

engine::GameObject* ShowPooled(const std::string& key, engine::Vector3 position, std::optional<float> turn) {
    engine::GameObject* copy = FightServices::GetPooledObject(key);
    if (!copy) return nullptr;
    // Placed and turned before it is switched on, so that nothing starts at the copy's old place.
    // Without a turn the copy keeps the rotation it came with.
    copy->transform->SetPosition(position);
    if (turn) copy->transform->SetEulerAngles({0, 0, *turn});
    copy->SetActive(true);
    return copy;
}

void HideParticle(BaseController& fighter, ChargeParticle particle) {
    if (particle == ChargeParticle::Ultimate || particle == ChargeParticle::Both) SetShown(fighter.parTuluc, false);
    if (particle == ChargeParticle::OtherSkill || particle == ChargeParticle::Both) {
        SetShown(fighter.parTuLucAnotherSkill, false);
    }
}

void StopOpponent(BaseController& fighter, TargetStop rule) {
    BaseController* opponent = fighter.targetBase.get();
    if (!opponent) return;
    // The two conditional rules look at the opponent's state at this moment; a rule that is none
    // of these three stops nothing.
    const bool stop = rule == TargetStop::Always || (rule == TargetStop::IfHitting && opponent->isHitting) ||
                      (rule == TargetStop::IfFrozen && opponent->isFreezeeControll);
    if (stop) opponent->ZeroVelocity();
}

void NormalShot(BaseController& fighter, KitState& kit) {
    engine::GameObject* copy = FightServices::GetPooledObject(KitDefaults::kShotKey);
    if (!copy) return;
    // Looked up before SetActive, so a copy without the component is not switched on.
    auto* shot = Launcher<ShootController>(*copy, "ShootController");
    if (!shot) return;
    copy->transform->SetPosition(fighter.shootPoint ? fighter.shootPoint->position() : fighter.transform->position());
    copy->SetActive(true);
    // A normal shot takes its use at launch, whereas the charged skills reuse the one that
    // ExitCharge stored in the kit.
    shot->credit = {&fighter, SkillKind::Shot, fighter.skillTally.Fire(SkillKind::Shot)};
    shot->Shoot(Toward(fighter.transform->position(), fighter.savePosTarget),
                fighter.CaculatorDmgSkill(KitDefaults::kShotDamage), *kit.side().targetTag);
}

void EnterCharge(BaseController& fighter, KitState& kit, SkillKind skill, const ChargeDef& charge) {
    ArmBoxes(kit, charge.armAtStart);
    if (BaseController* opponent = fighter.targetBase.get()) opponent->isFreezeeControll = true;
    if (auto* rig = kit.cameraRig.Get()) rig->updateType = engine::CameraUpdateType::LateUpdate;
    // From here on, only what runs on unscaled time advances, which is why the animator is
    // switched over next. ExitCharge sets the scale back to 1, so each charge entered must also be
    // left through it.
    engine::Time::SetTimeScale(0);
    if (fighter.animator) fighter.animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    if (charge.ownFreeze) fighter.isFreezeeControll = true;
    fighter.isLockMove = true;
    fighter.isUsingSkill = true;
    SetParameter(fighter, skill, 0);
    engine::CinematicCamera* cinematic = fighter.cameraCinematics.get();
    if (cinematic) {
        // Earlier targets are dropped and the running cinematic is stopped first, so that this
        // fighter is the only target when it plays again.
        if (cinematic->hasTargets()) cinematic->RemoveAllCinematicTargets();
        cinematic->Stop();
    }
    FightServices::ShakeCamera(KitDefaults::kChargeShake);
    if (cinematic) {
        cinematic->AddCinematicTarget(fighter.transform, KitDefaults::kCinematicEaseIn, KitDefaults::kCinematicHold,
                                      charge.zoom, KitDefaults::kCinematicEase);
        cinematic->Play();
    }
}

engine::Routine ChargeRoutine(BaseController& fighter, SkillKind skill, float time) {
    if (engine::ParticleSystem* particles = fighter.parCinematicCamera.get()) particles->Play();
    if (engine::Image* flash = fighter.renderCinematicCamera.get()) {
        // The fade may outlive the image or the particles, so the callback holds Refs and tests
        // them when it runs instead of keeping raw pointers.
        engine::Ref<engine::Image> image = flash;
        engine::Ref<engine::ParticleSystem> particles = fighter.parCinematicCamera;
        // SetUpdate(true) makes the fade ignore the time scale, which EnterCharge has set to 0.
        // The flash rises to full alpha and is then cleared in one step. The routine does not wait
        // for it.
        engine::DOFade(flash, 1, KitDefaults::kFlashFade).SetUpdate(true).OnComplete([image, particles] {
            if (engine::Image* shown = image.get()) shown->color = {1, 1, 1, 0};
            if (engine::ParticleSystem* flashParticles = particles.get()) flashParticles->Stop();
        });
    }
    // Has to be real time: a scaled wait would not end while the time scale is 0.
    co_await engine::WaitForSecondsRealtime(time);
    SetParameter(fighter, skill, 2);
}

void ExitCharge(BaseController& fighter, KitState& kit, SkillKind skill, const ChargeExitDef& exit) {
    HideParticle(fighter, exit.hide);
    ArmBoxes(kit, exit.arm);
    if (fighter.animator) fighter.animator->updateMode = engine::Animator::UpdateMode::Normal;
    if (auto* rig = kit.cameraRig.Get()) rig->updateType = engine::CameraUpdateType::FixedUpdate;
    engine::Time::SetTimeScale(1);
    BaseController* opponent = fighter.targetBase.get();
    // Ends the freeze that EnterCharge put on the opponent, except while its isHitting is set.
    if (opponent && !opponent->isHitting) opponent->ReleaseControl();
    if (exit.soundAfter != KitSound::None) FightServices::PlaySoundFX(kit.Sound(exit.soundAfter));
    // Stored per skill, so that each later hit or launch of this charge is credited to the same
    // use. It is taken here and not in EnterCharge, so a charge counts only once it is left.
    kit.SetUse(skill, fighter.skillTally.Fire(skill));
}

void HitEvent(BaseController& fighter, KitState& kit, const HitEventDef& hit, HitOverride given) {
    if (hit.soundFirst != KitSound::None) FightServices::PlaySoundFX(kit.Sound(hit.soundFirst));
    // Tested after the sound, so soundFirst is heard even when nothing was in range and no hit
    // lands.
    if (hit.guard && !kit.RangeFlag(*hit.guard)) return;
    engine::Vector3 at = fighter.savePosTarget;
    if (hit.scatter) {
        // Scatter is a radius: 2 puts the effect up to 2 units from savePosTarget. Only the effect
        // moves; the damage below does not depend on where it appears.
        const engine::Vector2 offset = engine::Random::insideUnitCircle() * *hit.scatter;
        at = at + engine::Vector3(offset.x, offset.y, 0);
    }
    std::optional<float> turn = given.turn;
    // A turn given by the caller wins over turnFrom. Otherwise the angle follows the line to
    // savePosTarget: a direction of (0, 1) gives 90 degrees.
    if (!turn && hit.turnFrom) {
        const engine::Vector3 along = Toward(PositionOf(fighter, *hit.turnFrom), fighter.savePosTarget);
        turn = engine::Mathf::Atan2Deg(along.y, along.x);
    }
    // Without a pooled effect the whole hit is skipped, damage and tally included.
    if (!ShowPooled(kit.KeyOf(hit.effect), at, turn)) return;
    BaseController* opponent = fighter.targetBase.get();
    if (!opponent) return;
    // A given damage is used as it stands. Otherwise the fighter's value is scaled by the
    // definition's factor: 200 with a factor of 0.5 deals 100.
    const float dealt = given.damage ? *given.damage : fighter.CaculatorDmgSkill(hit.damage.index) * hit.damage.factor;
    opponent->GetHit(dealt, hit.knockBack, hit.push, hit.timeLoopHit, true);
    fighter.skillTally.Land(hit.skill, kit.use(hit.skill));
}

void Projectile(BaseController& fighter, KitState& kit, const ProjectileDef& projectile) {
    ProjectileFrom(fighter, kit, projectile, *OriginOf(fighter, projectile.origin));
}

void ProjectileFrom(BaseController& fighter, KitState& kit, const ProjectileDef& projectile,
                    const engine::Transform& origin) {
    // Done before the pool is asked, so the markers come back even when no copy is available.
    if (projectile.restoreMarkersFirst) RestoreMarkers(fighter, kit);
    engine::GameObject* copy = FightServices::GetPooledObject(kit.KeyOf(projectile.effect));
    if (!copy) return;
    // Target starts the launch at savePosTarget and ignores `origin`. Since the aim is
    // savePosTarget as well, such a launch has no direction unless aimFrom names another point.
    const engine::Vector3 from = projectile.origin == Origin::Target ? fighter.savePosTarget : origin.position();
    const engine::Vector3 aimFrom = projectile.aimFrom ? PositionOf(fighter, *projectile.aimFrom) : from;
    const engine::Vector3 direction =
        projectile.standing ? engine::Vector3::zero() : Toward(aimFrom, fighter.savePosTarget);
    const std::string& tag = *kit.side().targetTag;
    const SkillCredit credit{&fighter, projectile.skill, kit.use(projectile.skill)};
    const float damage = fighter.CaculatorDmgSkill(projectile.damage.index) * projectile.damage.factor;
    copy->transform->SetPosition(from);
    switch (projectile.kind) {
        case ProjectileKind::Shot: {
            auto* shot = Launcher<SkillShoot>(*copy, "SkillShoot");
            if (!shot) return;
            copy->SetActive(true);
            // Written only when the definition sets it; otherwise the component keeps the value it
            // already has.
            if (projectile.push) shot->isPush = *projectile.push;
            shot->credit = credit;
            shot->Shoot(direction, damage, tag, true);
            // A shot is remembered in objSkillOrvane only when the definition says kept, while
            // beams and particles are remembered each time.
            if (projectile.kept) fighter.objSkillOrvane = copy;
            break;
        }
        case ProjectileKind::Beam: {
            auto* beam = Launcher<SkillOrvane>(*copy, "SkillOrvane");
            if (!beam) return;
            copy->SetActive(true);
            beam->credit = credit;
            beam->Shoot(direction, damage, tag);
            fighter.objSkillOrvane = copy;
            break;
        }
        case ProjectileKind::Particle: {
            auto* burst = Launcher<SkillParticle>(*copy, "SkillParticle");
            if (!burst) return;
            copy->SetActive(true);
            burst->credit = credit;
            burst->Shoot({direction.x, direction.y}, damage, kit.side().particleMask, fighter.targetBase.get());
            fighter.objSkillOrvane = copy;
            break;
        }
    }
    HideParticle(fighter, projectile.hideAfter);
}

// The start steps run in the order the definition lists them, all before the wait. The parameters
// are references that are used again after it, so fighter, kit and definition must outlive the
// routine.
engine::Routine Teleport(BaseController& fighter, KitState& kit, const TeleportDef& teleport) {
    for (TeleStartStep step : teleport.start) {
        switch (step) {
            case TeleStartStep::Sound:
                PlayTeleportSound(fighter);
                break;
            case TeleStartStep::StopAura:
                if (fighter.isTransformMode && fighter.parAwakening) fighter.parAwakening->Stop();
                // Set even when there was no aura to stop, because ShowAura and ShowArrow test
                // their own conditions again on restoring.
                kit.markersHidden = true;
                break;
            case TeleStartStep::HideArrow:
                if (fighter.isSamePlayer) SetShown(fighter.arrow, false);
                kit.markersHidden = true;
                break;
            case TeleStartStep::HideParticle:
                HideParticle(fighter, teleport.hide);
                break;
            case TeleStartStep::TargetStop:
                StopOpponent(fighter, teleport.targetStop);
                break;
            case TeleStartStep::FreezeOpponent:
                if (BaseController* opponent = fighter.targetBase.get()) {
                    opponent->isFreezeeControll = true;
                    // Marks the freeze as the teleport's own, so that EndSkillState does not lift
                    // one that came from elsewhere.
                    kit.opponentFrozenByTeleport = true;
                }
                break;
            case TeleStartStep::Blink:
                Blink(fighter);
                break;
        }
    }
    if (teleport.waitRealTime) {
        co_await engine::WaitForSecondsRealtime(teleport.wait);
    } else {
        co_await engine::WaitForSeconds(teleport.wait);
    }
    StopOpponent(fighter, teleport.afterWait);
    // Worked out after the wait, from the positions of that moment. With the fighter at x = 0,
    // savePosTarget at x = 10 and a distance of 1.5, the fighter lands at 8.5.
    const float distance = teleport.landing ? teleport.landing(fighter) : teleport.distance;
    fighter.transform->SetPosition(ShortOf(fighter.savePosTarget, fighter.transform->position(), distance));
}

// Runs from a clip event of its own, after the strike. It leaves the opponent's freeze alone;
// EndSkillState deals with that, and with the markers if this event did not come.
void TeleportStop(BaseController& fighter, KitState& kit, const TeleportDef& teleport) {
    for (TeleStopStep step : teleport.stop) {
        switch (step) {
            case TeleStopStep::Sound:
                PlayTeleportSound(fighter);
                break;
            case TeleStopStep::ShowAura:
                ShowAura(fighter);
                kit.markersHidden = false;
                break;
            case TeleStopStep::ShowArrow:
                ShowArrow(fighter);
                kit.markersHidden = false;
                break;
            case TeleStopStep::ZeroVelocity:
                StopOpponent(fighter, TargetStop::Always);
                break;
            case TeleStopStep::Blink:
                Blink(fighter);
                break;
        }
    }
}

void Dash(BaseController& fighter, KitState&, const DashDef& dash) {
    for (DashStep step : dash.steps) {
        switch (step) {
            case DashStep::HideParticle:
                HideParticle(fighter, dash.hide);
                break;
            case DashStep::TargetStop:
                StopOpponent(fighter, dash.targetStop);
                break;
            case DashStep::Sound:
                if (dash.sound.empty()) break;
                if (dash.soundThroughManager) {
                    FightServices::PlaySoundFX(dash.sound);
                } else {
                    fighter.PlaySound(dash.sound, false);
                }
                break;
            case DashStep::ZeroTargetVelocity:
                if (BaseController* opponent = fighter.targetBase.get())
                    opponent->targetVelocity = engine::Vector3::zero();
                break;
            case DashStep::Move: {
                // A negative distance makes ShortOf overshoot: with 3 past a target at x = 10,
                // coming from x = 0, the dash ends at 13.
                const float distance = dash.pastTarget ? -dash.distance : dash.distance;
                const engine::Vector3 end = ShortOf(fighter.savePosTarget, fighter.transform->position(), distance);
                // The end point is fixed here, so a later change of savePosTarget does not bend
                // the dash. Steps listed after Move run at once, without waiting for the arrival.
                engine::DOMove(fighter.transform, end, dash.duration)
                    .SetEase(dash.ease)
                    .SetUpdate(dash.ignoreTimeScale);
                break;
            }
        }
    }
}

void RestoreMarkers(BaseController& fighter, KitState& kit) {
    ShowAura(fighter);
    ShowArrow(fighter);
    kit.markersHidden = false;
}

void EndSkillState(BaseController& fighter, KitState& kit, SkillKind skill) {
    // A box that nothing entered is still on at this point. The range flags are left as they are,
    // since ArmBoxes clears them at the next use.
    for (RangeSlot slot : kit.definition().Exit(skill).arm) SetShown(kit.HitBox(slot), false);
    for (RangeSlot slot : kit.definition().Charge(skill).armAtStart) SetShown(kit.HitBox(slot), false);
    if (kit.markersHidden) RestoreMarkers(fighter, kit);
    if (!kit.opponentFrozenByTeleport) return;
    // Cleared before the tests below, so the release is tried once per freeze, even if the
    // opponent's state rules it out.
    kit.opponentFrozenByTeleport = false;
    BaseController* opponent = fighter.targetBase.get();
    // An opponent that is charging is left alone too, because EnterCharge has set locks of its own
    // on it.
    if (!opponent || opponent->isHitting || opponent->isDead || opponent->HasWon() || Charging(*opponent)) return;
    opponent->ReleaseControl();
}

}  // namespace KitPatterns
