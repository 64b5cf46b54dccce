#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
class ParticleSystemRenderer;
}  // namespace engine

// Grows a beam each frame from length 2 to 18, its hit box and its particles' stretch
// with it, until something blocks it.
class TestScaleLengh : public engine::Component {
public:
    static constexpr float kStartLength = 2.0f;
    static constexpr float kMaxLength = 18.0f;

    float speed = 10.0f;  // units a second
    float length = kStartLength;
    bool isBlock = false;
    engine::BoxCollider2D* box = nullptr;                        // the one on this object when unset
    engine::ParticleSystemRenderer* particleRenderer = nullptr;  // likewise

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine IeGrow();
};
