#pragma once

#include "engine/core/Component.h"

class SkillOrvane;

// Hands every trigger contact of the beam's box to the beam on the same object.
class CollisionSkillOrvane : public engine::Component {
public:
    SkillOrvane* anotherSkill = nullptr;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
