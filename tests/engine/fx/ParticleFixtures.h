#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace fxtest {

// A system configured before it wakes, as a template sets it up: straight along the
// local right axis, no rate, one burst at the start of each cycle.
inline engine::ParticleSystem* MakeSystem(const char* name, const std::function<void(engine::ParticleSystem&)>& setup,
                                          engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetActive(false);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->main.duration = 1.0f;
    system->main.startLifetime = 0.5f;
    system->main.startSpeed = 2.0f;
    system->emission.rateOverTime = 0;
    system->emission.bursts = {{0.0f, 5}};
    system->shape.angle = 0;
    if (setup) setup(*system);
    go->SetActive(true);
    return system;
}

}  // namespace fxtest
