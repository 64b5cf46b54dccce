#pragma once

#include <string>

#include "engine/core/Easing.h"

// Every default of the kit patterns, in one place (the default step orders stand beside
// the steps, in KitDefinition.h). The definition types start from these; a kit definition
// sets every value that departs from them.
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
inline constexpr engine::Ease kDashEase = engine::Ease::OutQuad;  // the tweens' own default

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

}  // namespace KitDefaults
