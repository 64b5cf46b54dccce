#pragma once

#include <optional>
#include <string>

#include "roster/kit/KitDefinition.h"

// What the ten campaign elites' definitions share: the ultimate's charge, the normal shot,
// and the hit events, teleport strikes and dashes their ultimates are made of.
namespace EliteSteps {

inline constexpr float kZoom = 1.2f;
inline constexpr float kScatter = 0.7f;

// An elite's definition to start from: its name, the ultimate's charge (zoom 1.2, the
// fighter frozen) with its charge time, and the normal shot.
KitDefinition Definition(std::string name, float chargeTime);

// A hit of the ultimate: a share of the ultimate damage, its effect within `scatter` of the
// opponent (none: exactly on it), landing only once its box met the opponent when guarded.
HitEventDef Hit(std::string key, float share, bool push, std::optional<float> scatter, std::optional<RangeSlot> guard);

// The ultimate's teleport strike on its events StartTele and StopTele: the ultimate's
// particle hidden, an opponent in its hit reaction stopped, no freeze, the blinks, and the
// jump this far short of the opponent.
void AddTeleportStrike(KitDefinition& kit, float distance);

// The ultimate's dash to 1 short of the opponent over these seconds, whatever the game's
// clock does: the ultimate's particle hidden, an opponent in its hit reaction stopped.
DashDef Dash(float seconds);

// The release clip of a strike: its start event (StartTele or DashEffect), from `firstHit`
// on `hits` − 1 hits and a pushing one, each 0.05 s after the one before, then StopTele
// when it ends a teleport.
engine::AnimatorClipReplacement StrikeClip(const std::string& start, float firstHit, int hits, bool teleport);

}  // namespace EliteSteps
