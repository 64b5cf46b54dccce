#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "fight/SkillTally.h"

namespace engine {
class Rigidbody2D;
}

// The normal shot every fighter fires. Its body meets fighters and other shots; its trigger
// meets the floor and the other side's skills. It never destroys itself: switching off hands
// the pooled copy back.
class ShootController : public engine::Component {
public:
    inline static const std::string kNameOfPlayer = "OfPlayer";
    inline static const std::string kNameOfEnemy = "OfEnemy";

    std::string stringGetEffect;
    std::string tagTarget;
    engine::Rigidbody2D* rig = nullptr;
    float dmg = 0;
    float speed = 40;
    std::string layerSkillTarget;
    // Whose shot this is; set by the kit before each Shoot, credited when it strikes.
    SkillCredit credit;

    void Awake() override;
    void Shoot(engine::Vector3 direction, float dmg, const std::string& tag);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(engine::Collision2D* collision) override;
    void OnParticleCollision(engine::GameObject* other) override;

private:
    void Cancel(engine::GameObject& other);
};
