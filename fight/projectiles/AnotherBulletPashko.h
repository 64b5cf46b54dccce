#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "fight/StrikeGuard.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody2D;
}  // namespace engine

class BaseController;

// A multi-hit projectile of one fighter family: its entry into the target starts a series of
// locking hits that ends with a push, and it keeps flying until the series ends. It strikes
// each fighter once per launch, and nothing once it has clashed with an opposing skill.
class AnotherBulletPashko : public engine::Component {
public:
    std::string stringGetEffect;  // a pooled key
    engine::AudioClip* audio = nullptr;
    engine::AudioSource* audioSource = nullptr;
    float speed = 25;
    std::string tagTarget;
    engine::Rigidbody2D* rig = nullptr;
    float dmgSkill = 0;  // of one hit, once launched
    std::string layerSkillTarget;
    float timeLock = 0;
    float numberTakeHit = 4;  // at least 2: the lock of each hit is timeLock / (numberTakeHit - 1)
    float speedMoveAfterCollison = 1.3f;
    bool notShowExplosionCollisionWithOtherSkill = false;
    bool ignoreCollisionWithGround = false;
    engine::Ref<BaseController> baseBehavior;
    engine::WaitForSeconds waitTimeHit{0};

    void Awake() override;
    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);
    void PlaySound(engine::AudioClip* clip, bool isLoop);

    virtual void TriggerEnter(engine::Collider2D* other);
    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnter(other); }

private:
    engine::Routine HitSequence();
    // Switching off inside a contact would hide the clash from the opposing skill.
    engine::Routine SwitchOffAfterContacts();
    float LockOfEachHit() const;

    StrikeGuard guard_;
};
