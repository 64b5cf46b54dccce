#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystemRenderer;
}

// Dresses a weapon's particles in the custom hero's chosen armour look.
class ChangeWeaponMaterial : public engine::Component {
public:
    engine::ParticleSystemRenderer* par = nullptr;

    void Awake() override;
};
