#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// How a particle system on the same object is drawn. Headless, only its settings exist:
// beams stretch their particles by lengthScale as they grow.
class ParticleSystemRenderer : public Component {
public:
    ParticleSystemRenderer() { SetReceivesFrames(false); }

    float lengthScale = 2.0f;
    std::string material;
};

}  // namespace engine
