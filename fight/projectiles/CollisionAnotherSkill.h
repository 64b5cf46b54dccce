#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AnotherSkillLembic;

// Hands every trigger contact of a beam's box to the beam the template names.
class CollisionAnotherSkill : public engine::Component {
public:
    engine::Ref<AnotherSkillLembic> anotherSkill;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
