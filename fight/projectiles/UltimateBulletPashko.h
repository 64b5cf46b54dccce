#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "fight/StrikeGuard.h"

namespace engine {
class Rigidbody2D;
}

class BaseController;

// A single-hit projectile of one fighter family. With waitTimeDestroy it stops inside the
// target it locked and pushes it, without damage, shortly before the lock ends. It strikes
// each fighter once per launch, and nothing once it has clashed with an opposing skill.
class UltimateBulletPashko : public engine::Component {
public:
    std::string stringGetEffect;  // a pooled key
    float speed = 25;
    std::string tagTarget;
    engine::Rigidbody2D* rig = nullptr;
    float dmgSkill = 0;
    std::string layerSkillTarget;
    float timeLock = 0;  // 0 or less: the hit pushes
    bool waitTimeDestroy = false;
    engine::Ref<BaseController> baseBehavior;

    void Awake() override;
    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);

    virtual void TriggerEnter(engine::Collider2D* other);
    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnter(other); }

private:
    engine::Routine PushLater();
    // Switching off inside a contact would hide the clash from the opposing skill.
    engine::Routine SwitchOffAfterContacts();

    StrikeGuard guard_;
};
