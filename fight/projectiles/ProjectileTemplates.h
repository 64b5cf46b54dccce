#pragma once

#include <string>

#include "fight/EffectEnum.h"

namespace engine {
class GameObject;
}

// The templates of the pooled flying skills, under the effect pool's keys
// ("Effects/<member name>"): the normal shot, the skill projectiles, the energy beams and
// the particle bursts.
// Registering replaces the pool's stand-in of the same key, so this may run before or after
// EffectTemplates::RegisterAll, as long as it runs before the pool is filled.
class ProjectileTemplates {
public:
    enum class Kind { Shot, SkillProjectile, Beam, Particle };

    static void RegisterAll();
    // The kind of flying skill a member's copies carry; false for every other member.
    static bool KindOf(EffectEnum member, Kind& kind);
    // Fills an inactive root with one copy of the member, tagged with the member's name.
    static void Build(engine::GameObject& root, EffectEnum member, Kind kind);
};
