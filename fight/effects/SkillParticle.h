#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "fight/SkillTally.h"

class BaseController;

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// A skill made of a particle burst: each collision notice on a fighter counts as one strike,
// and strikes land on the fighter the skill was aimed at, whichever fighter was touched. The
// first maxCollisionNumber strikes share the damage; the last of them, and every later one,
// pushes. A target destroyed since the launch (replaced by a new form, handed over in a
// survival run) takes nothing, and its strikes are not counted.
class SkillParticle : public engine::Component {
public:
    engine::ParticleSystem* PSystem = nullptr;
    int maxCollisionNumber = 3;  // strikes that carry damage; at least 1
    int currentCollison = 0;
    float dmgSkill = 0;  // damage of one damaging strike
    engine::Ref<BaseController> targetBaseController;
    // Whose skill this is; set by the kit before each Shoot, credited when it strikes.
    SkillCredit credit;

    void Awake() override;
    // direction: unit vector; layer: mask of the layers the particles collide with.
    void Shoot(engine::Vector2 direction, float dmgSkill, int layer, BaseController* targetBase);
    void OnParticleCollision(engine::GameObject* other) override;

protected:
    virtual void Play();
    virtual void Strike(BaseController& target);
    int MaxStrikes() const;
};
