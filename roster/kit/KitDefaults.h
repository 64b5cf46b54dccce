#pragma once

#include <string>

#include "roster/kit/KitDefinition.h"

// Every default of the kit patterns, in one place. A kit definition names the value it
// takes; where it departs from one of these, its own value stands beside it.
namespace KitDefaults {

inline constexpr float kZoomUltimate = 1.5f;
inline constexpr float kZoomOtherSkill = 0.9f;
inline constexpr float kChargeTime = 1.0f;  // real seconds
inline constexpr float kCinematicEaseIn = 0.5f;
inline constexpr float kCinematicHold = 0.5f;
inline constexpr engine::Ease kCinematicEase = engine::Ease::InQuad;
inline constexpr float kFlashFade = 1.0f;  // the screen flash's fade to opaque, real seconds
inline const std::string kChargeShake = "SkillShake";

inline constexpr float kTeleportDistance = 1.0f;
inline constexpr float kTeleportWait = 0.2f;  // real seconds
inline constexpr float kScatterRadius = 0.3f;
inline constexpr float kTimeLoopHit = 1.0f;
inline constexpr float kDashDistance = 1.0f;

// Below this distance from the target the aim has no direction: a teleport or a dash lands
// on the target itself.
inline constexpr float kNoDirection = 0.00001f;

inline constexpr int kShotDamage = 5;
inline constexpr int kUltimateDamage = 6;
inline constexpr int kOtherSkillDamage = 7;

inline const std::string kShotKey = "ShootKiBlast";
inline const std::string kBlinkKey = "BlinkEffect";
inline const std::string kHitKey = "HitAtkFx";
inline const std::string kTeleportSound = "teleport";

// The charge states of the shared fighter controllers.
inline constexpr const char* kUltimateChargeState = "InitUltimate";
inline constexpr const char* kOtherSkillChargeState = "InitAnotherSkill";

inline ChargeDef UltimateCharge() { return {kZoomUltimate, kChargeTime, true}; }
inline ChargeDef OtherSkillCharge() { return {kZoomOtherSkill, kChargeTime, true}; }

// The start of a teleport as most kits run it: sound, markers, particle, target stop, blink.
inline std::vector<TeleStartStep> TeleportStart() {
    return {TeleStartStep::Sound,        TeleStartStep::StopAura,   TeleStartStep::HideArrow,
            TeleStartStep::HideParticle, TeleStartStep::TargetStop, TeleStartStep::Blink};
}
// The end of a teleport: sound, the markers back, blink.
inline std::vector<TeleStopStep> TeleportStop() {
    return {TeleStopStep::Sound, TeleStopStep::ShowAura, TeleStopStep::ShowArrow, TeleStopStep::Blink};
}

}  // namespace KitDefaults
