#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/Particle.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// Gold particles of a reward screen that fly to a counter: each keeps its place until it is
// 0.2 s old, then slides onto the end element as its life runs out.
class GoldCollect : public engine::Component {
public:
    engine::ParticleSystem* _system = nullptr;
    engine::Ref<engine::Transform> _endPosition;  // on another screen object; gone: the gold stays
    bool moving = false;                          // once the first flight began it stays set

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Routine BeginFlight();

    std::vector<engine::Particle> particles_;
};
