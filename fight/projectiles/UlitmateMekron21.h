#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace engine {
class BoxCollider2D;
class ParticleSystemRenderer;
class Transform;
}  // namespace engine

// One fighter's beam: it grows until it meets its target, which takes the whole damage in one
// locking hit, or an opposing skill; its forwarders tell it how long each contact locks.
class UlitmateMekron21 : public engine::Component {
public:
    std::string stringEffectHit;  // copies carry DisableWithTime
    float startSizePar = 1;       // collider length of one renderer length unit
    float lenghtSkill = 20;       // in renderer units
    float speed = 150;            // renderer units per second
    engine::ParticleSystemRenderer* parRender = nullptr;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    std::string tagTarget;
    std::string layerSkillTarget;
    float dmgSkill = 0;
    engine::Vector3 dir;
    float lengh = 0;
    bool takeDmgToTarget = false;
    bool notCollisonEnemy = false;  // it has met the target or an opposing skill

    void Awake() override;
    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);
    void TakeDmg(engine::Transform* other, float timeLock);

private:
    engine::Routine Scale();
    engine::Routine DeactivateAfter(float seconds);
};
