#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "fight/SkillTally.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

class BaseController;

// The multi-hit skill projectile of most ultimates and other skills: it flies until it meets
// the side it is aimed at, then crawls through the fighter landing a series of locking hits
// and, with isPush, a final pushing hit. An opposing skill or the floor cancels it.
class SkillShoot : public engine::Component {
public:
    std::string stringGetEffect;  // empty: no impact effects at all
    engine::AudioClip* audio = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::Rigidbody2D* rig = nullptr;
    float speed = 25;
    std::string tagTarget;
    std::string layerSkillTarget;
    float dmgSkill = 0;       // of one hit, once launched
    float timeLock = 0;       // the whole sequence; 0 or less: a single pushing hit
    float numberTakeHit = 4;  // 0 or less: a single pushing hit of the whole damage
    float speedMoveAfterCollison = 1.3f;
    bool notShowExplosionCollisionWithOtherSkill = false;
    bool ignoreCollisionWithGround = false;
    bool isShowEffect = true;
    bool isPush = false;
    bool isShowEffectPush = true;
    bool autoDisable = true;
    // One fighter's variant: each hit also flashes on the target, the push shows nothing.
    bool isKeshin29 = false;
    engine::Ref<BaseController> baseBehavior;
    // Whose skill this is; set by the kit before each Shoot, credited when it strikes.
    SkillCredit credit;
    engine::WaitForSeconds waitTimeHit{0};
    bool isCanTrigger = false;
    float cacheRotateEffect = 0;

    void Awake() override;
    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag, bool isRorate);
    void PlaySound(engine::AudioClip* clip, bool isLoop);

    virtual void TriggerEnter(engine::Collider2D* other);
    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnter(other); }

private:
    engine::Routine HitSequence(engine::Vector3 contact);
    // Switching off inside a contact would hide the clash from the opposing skill, which
    // handles its own side of it in the same physics step.
    engine::Routine SwitchOffAfterContacts();
    void ShowEffect(engine::Vector3 position, bool turned);
    void SingleHit(engine::GameObject& target);
};
