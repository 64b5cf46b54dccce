#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

// The bracket's animated banner: an opening animation with a particle burst, then its loop.
class Effect_Tourament : public engine::Component {
public:
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    std::string animStart = "Start";
    std::string animLoop = "Loop";
    engine::ParticleSystem* particleSystem_Win = nullptr;
    engine::Coroutine m_Coroutine;

    // Restarts the opening: the burst played again, the opening once, then the loop.
    void Start_Effect();
    void ShowLoop();

private:
    engine::Routine Opening();
};
