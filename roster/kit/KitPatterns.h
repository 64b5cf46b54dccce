#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "roster/kit/KitDefinition.h"
#include "roster/kit/KitState.h"

class BaseController;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The patterns every fighter kit is made of, each a step with its parameters given. They
// act on the fighter base's fields and on the kit's own state; the kit fighter calls them
// from its hooks and clip events.
namespace KitPatterns {

// normalised(to − from), or zero when the two are closer than KitDefaults::kNoDirection.
engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to);
// The point `distance` short of the target on the line from `from` (past it when negative).
engine::Vector3 ShortOf(engine::Vector3 target, engine::Vector3 from, float distance);

// A pooled copy placed (and, with a turn, turned about the view axis to that angle in degrees)
// and switched on; null, with the pool's logged error, when the pool has none, and the step
// that asked for it is skipped.
engine::GameObject* ShowPooled(const std::string& key, engine::Vector3 position,
                               std::optional<float> turn = std::nullopt);
void HideParticle(BaseController& fighter, ChargeParticle particle);
void StopOpponent(BaseController& fighter, TargetStop rule);

// The normal shot: from shootPoint, aimed along the line from the fighter to the target.
void NormalShot(BaseController& fighter, KitState& kit);

// The charge cinematic after the base hook (the boxes it arms at the start first), up to the
// charge routine's start.
void EnterCharge(BaseController& fighter, KitState& kit, SkillKind skill, const ChargeDef& charge);
// The flash, the real-time wait, then the skill's parameter at 2 (release).
engine::Routine ChargeRoutine(BaseController& fighter, SkillKind skill, float time);
// The charge exit after the base hook: the kit's steps, then the clock, the camera and the
// opponent restored. The use of the skill starts here.
void ExitCharge(BaseController& fighter, KitState& kit, SkillKind skill, const ChargeExitDef& exit);

// What a kit worked out its own way, in place of what the hit works out when it lands.
struct HitOverride {
    std::optional<float> damage;  // a figure the kit worked out earlier, in place of the hit's share
    std::optional<float> turn;    // the effect's angle (degrees about the view axis), in place of the definition's

    static HitOverride Damage(float damage) { return {damage, std::nullopt}; }
    static HitOverride Turn(float turn) { return {std::nullopt, turn}; }
};
void HitEvent(BaseController& fighter, KitState& kit, const HitEventDef& hit, HitOverride given = {});
void Projectile(BaseController& fighter, KitState& kit, const ProjectileDef& projectile);
// The same from an emitter of the kit's own, placed there and aimed from it.
void ProjectileFrom(BaseController& fighter, KitState& kit, const ProjectileDef& projectile,
                    const engine::Transform& origin);

// A teleport strike: the start's steps at once, the wait, the jump; and its end event.
engine::Routine Teleport(BaseController& fighter, KitState& kit, const TeleportDef& teleport);
void TeleportStop(BaseController& fighter, KitState& kit, const TeleportDef& teleport);

void Dash(BaseController& fighter, KitState& kit, const DashDef& dash);

// The aura and the arrow shown again (as a teleport's end does).
void RestoreMarkers(BaseController& fighter, KitState& kit);
// What a skill's state leaves undone when it ends: its armed boxes, the markers a teleport
// hid, and the opponent a teleport froze.
void EndSkillState(BaseController& fighter, KitState& kit, SkillKind skill);

}  // namespace KitPatterns
