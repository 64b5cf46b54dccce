#pragma once

#include <string>

#include "fight/EffectEnum.h"

// The templates of the pooled effects, one per EffectEnum member under the key "Effects/"
// followed by the member's name. Each is kept inactive, carries the member's name as its tag
// and switches itself off when its time is up: a particle burst for hit sparks and skill hit
// effects, a short flash for the teleport. The flying skills' templates (ProjectileTemplates)
// replace theirs; a member of a fighter whose skills are not built yet keeps a timed stand-in
// object until its fighter's kit brings its own.
class EffectTemplates {
public:
    inline static const std::string kPrefix = "Effects/";

    static std::string Key(EffectEnum member);

    // Registers the template of every member that has none yet, so content registered
    // earlier keeps its own.
    static void RegisterAll();
};
