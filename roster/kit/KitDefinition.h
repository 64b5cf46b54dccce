#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Easing.h"
#include "engine/core/Vector.h"
#include "fight/SkillTally.h"
#include "roster/kit/KitDefaults.h"

class BaseController;

// A fighter kit as data: what each of its skills does, step by step, with every value the
// patterns take. One definition serves both sides; the side supplies the target tag, the
// particle layer mask and the base class (KitFighter).

// The range flags of a kit, each armed by its hit box: the ultimate's, the ultimate's second
// box, the other skill's.
enum class RangeSlot : int { Skill2 = 0, Skill2_1 = 1, Skill3 = 2 };
inline constexpr int kRangeSlots = 3;

// The charge particles a step hides or a step leaves: the ultimate's (parTuluc), the other
// skill's (parTuLucAnotherSkill), or both.
enum class ChargeParticle { None, Ultimate, OtherSkill, Both };

// Where a projectile is placed (and aimed from): the ultimate's emitter (trnTuLuc), the
// other skill's emitter (trnTuLucAnotherSkill), the fighter itself, or a charge particle
// (parTuluc, parTuLucAnotherSkill) instead of its emitter, which keeps its place while hidden;
// the normal shot's emitter (shootPoint); or the opponent's cached position (savePosTarget).
enum class Origin {
    UltimateEmitter,
    OtherSkillEmitter,
    Fighter,
    UltimateParticle,
    OtherSkillParticle,
    ShootPoint,
    Target
};

enum class ProjectileKind { Shot, Beam, Particle };

// When a step calls the opponent's ZeroVelocity.
enum class TargetStop { Never, IfHitting, IfFrozen, Always };

// A template sound of the kit: audioSkill2 or audioSkill3.
enum class KitSound { None, Skill2, Skill3 };

// A template effect choice of the kit (skill2FX, skill3FX), for a class that serves two
// roster ids.
enum class EffectChoice { None, Skill2FX, Skill3FX };

// The pool key of a step: a fixed key, or the template field that holds it.
struct EffectKey {
    std::string key{};
    EffectChoice choice = EffectChoice::None;
};

// A share of a skill damage: CaculatorDmgSkill(index) × factor, worked out at the step.
struct DamageShare {
    int index = 0;
    float factor = 1;
};

struct ChargeDef {
    float zoom = KitDefaults::kZoomUltimate;
    float chargeTime = KitDefaults::kChargeTime;  // real seconds
    bool ownFreeze = true;
    std::vector<RangeSlot> armAtStart{};  // boxes armed (flag cleared, box shown) right after the base hook
};

// The kit's own steps of a charge exit: the particle hidden, the boxes armed (flag cleared,
// box shown), and a template sound played after the exit's tail.
struct ChargeExitDef {
    ChargeParticle hide = ChargeParticle::None;
    std::vector<RangeSlot> arm{};
    KitSound soundAfter = KitSound::None;
};

// A hit event: lands one hit of a multi-hit skill on the opponent.
struct HitEventDef {
    SkillKind skill = SkillKind::Ultimate;
    std::optional<RangeSlot> guard{};  // none: the hit always lands
    EffectKey effect{};
    // Radius of the scatter around the target; none: exactly on the target.
    std::optional<float> scatter = KitDefaults::kScatterRadius;
    DamageShare damage{};
    bool push = false;
    float timeLoopHit = KitDefaults::kTimeLoopHit;
    KitSound soundFirst = KitSound::None;  // played before the guard is tested
    std::optional<Origin> turnFrom{};      // turned along the line from there to the target; none: untouched
    bool knockBack = false;
};

// A shot, beam or particle burst launched from the fighter.
struct ProjectileDef {
    SkillKind skill = SkillKind::Ultimate;
    ProjectileKind kind = ProjectileKind::Shot;
    EffectKey effect{};
    Origin origin = Origin::UltimateEmitter;
    bool standing = false;  // fired with a zero direction: it stays where it is placed
    DamageShare damage{};
    ChargeParticle hideAfter = ChargeParticle::None;
    bool restoreMarkersFirst = false;  // the aura and the arrow a teleport hid come back first
    std::optional<Origin> aimFrom{};   // none: aimed from where it is placed
    std::optional<bool> push{};        // a shot's isPush, set anew at every use before it fires; none: the template's
    bool kept = false;                 // a shot kept in objSkillOrvane, as beams and bursts are, for a hit to cut short
};

// The steps of a teleport's start, run in the order given, all in one frame.
enum class TeleStartStep { Sound, StopAura, HideArrow, HideParticle, TargetStop, FreezeOpponent, Blink };
// The steps of a teleport's end event.
enum class TeleStopStep { Sound, ShowAura, ShowArrow, ZeroVelocity, Blink };

namespace KitDefaults {
// The start of a teleport as most kits run it: sound, markers, particle, target stop, blink.
inline std::vector<TeleStartStep> TeleportStart() {
    return {TeleStartStep::Sound,        TeleStartStep::StopAura,   TeleStartStep::HideArrow,
            TeleStartStep::HideParticle, TeleStartStep::TargetStop, TeleStartStep::Blink};
}
// The start of a teleport that holds its target where it stands: sound, particle, markers,
// target stop, freeze, blink.
inline std::vector<TeleStartStep> FreezingTeleportStart() {
    return {TeleStartStep::Sound,      TeleStartStep::HideParticle,   TeleStartStep::StopAura, TeleStartStep::HideArrow,
            TeleStartStep::TargetStop, TeleStartStep::FreezeOpponent, TeleStartStep::Blink};
}
// The end of a teleport: sound, the markers back, blink.
inline std::vector<TeleStopStep> TeleportStop() {
    return {TeleStopStep::Sound, TeleStopStep::ShowAura, TeleStopStep::ShowArrow, TeleStopStep::Blink};
}
// The release clip of a teleport strike: out, three hits and a pushing one, back.
inline engine::AnimatorClipReplacement TeleportStrikeClip(std::string clip) {
    return {std::move(clip),
            1.1f,
            {{0.05f, "StartTele"},
             {0.4f, "DmgToTarget"},
             {0.5f, "DmgToTarget"},
             {0.6f, "DmgToTarget"},
             {0.75f, "DmgToTargetPush"},
             {0.95f, "StopTele"}}};
}
}  // namespace KitDefaults

struct TeleportDef {
    SkillKind skill = SkillKind::OtherSkill;
    float distance = KitDefaults::kTeleportDistance;  // lands this far short of the opponent
    ChargeParticle hide = ChargeParticle::None;
    TargetStop targetStop = TargetStop::IfHitting;  // the start's target stop step
    std::vector<TeleStartStep> start = KitDefaults::TeleportStart();
    float wait = KitDefaults::kTeleportWait;
    bool waitRealTime = true;
    TargetStop afterWait = TargetStop::Never;  // a target stop right before the jump
    std::vector<TeleStopStep> stop = KitDefaults::TeleportStop();
    // The distance chosen at the jump from where the fighter then stands (past the target when
    // negative); none: distance.
    float (*landing)(const BaseController& fighter) = nullptr;
};

enum class DashStep { HideParticle, TargetStop, Sound, ZeroTargetVelocity, Move };

namespace KitDefaults {
// A dash as most kits run it: the particle hidden, the target stop, the sound if any, the move.
inline std::vector<DashStep> DashSteps() {
    return {DashStep::HideParticle, DashStep::TargetStop, DashStep::Sound, DashStep::Move};
}
}  // namespace KitDefaults

struct DashDef {
    SkillKind skill = SkillKind::Ultimate;
    float distance = KitDefaults::kDashDistance;
    bool pastTarget = false;  // ends this far beyond the opponent instead of short of it
    float duration = 0;
    bool ignoreTimeScale = true;
    engine::Ease ease = KitDefaults::kDashEase;
    TargetStop targetStop = TargetStop::IfHitting;
    ChargeParticle hide = ChargeParticle::None;
    bool soundThroughManager = true;  // else on the fighter's own source
    std::string sound{};              // empty: none
    std::vector<DashStep> steps = KitDefaults::DashSteps();
};

struct NormalShotStep {};
struct TeleportStartRef {
    int teleport = 0;
};
struct TeleportStopRef {
    int teleport = 0;
};

using KitStep = std::variant<NormalShotStep, HitEventDef, ProjectileDef, TeleportStartRef, TeleportStopRef, DashDef>;

// A clip event name and what it runs.
struct KitEvent {
    std::string name{};
    KitStep step{};
};

// A hit box of the template: a trigger box ahead of the fighter, on its side's attack layer.
struct HitBoxDef {
    RangeSlot slot = RangeSlot::Skill3;
    std::string name{};      // the template child's name
    engine::Vector2 size{};  // of the box collider
    engine::Vector2 offset{};
};

struct KitDefinition {
    std::string name{};
    ChargeDef ultimate{};
    ChargeDef otherSkill{.zoom = KitDefaults::kZoomOtherSkill};
    ChargeExitDef ultimateExit{};
    ChargeExitDef otherSkillExit{};
    std::vector<TeleportDef> teleports{};  // StartTele/StopTele, then StartTele2/StopTele2
    std::vector<KitEvent> events{};
    std::vector<HitBoxDef> hitBoxes{};
    // The release clips ("ultimate", "skill3" of the shared controllers) with this kit's events.
    std::vector<engine::AnimatorClipReplacement> clips{};
    std::vector<std::string> ownStepKeys{};  // the pool keys of the kit's own steps in code

    const KitEvent* FindEvent(const std::string& eventName) const;
    const HitBoxDef* FindBox(RangeSlot slot) const;
    const ChargeDef& Charge(SkillKind skill) const { return skill == SkillKind::Ultimate ? ultimate : otherSkill; }
    const ChargeExitDef& Exit(SkillKind skill) const {
        return skill == SkillKind::Ultimate ? ultimateExit : otherSkillExit;
    }
    // The fixed pool keys the kit names (the normal shot's and the blinks' included);
    // those its template fields choose are the registry's.
    std::vector<std::string> FixedEffectKeys() const;
};
