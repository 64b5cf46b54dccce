#pragma once

#include <string>

#include "fight/EffectEnum.h"

// Stand-in templates for the pooled effects, one per EffectEnum member under the key
// "Effects/" followed by the member's name. Each is kept inactive, carries the member's name
// as its tag and switches itself off when its time is up: a particle burst for hit sparks and
// skill effects, a short flash for the teleport, a timed object for shots and skill projectiles.
class EffectTemplates {
public:
    inline static const std::string kPrefix = "Effects/";

    static std::string Key(EffectEnum member);

    // Registers the template of every member that has none yet, so content registered
    // earlier keeps its own.
    static void RegisterAll();
};
