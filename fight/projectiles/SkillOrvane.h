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
class BoxCollider2D;
class ParticleSystemRenderer;
class Transform;
}  // namespace engine

class BaseController;

// The energy beam: a ray that grows from its launch point, holds the first opposing fighter
// it touches in a series of locking hits and ends with a push, or stops short when it meets
// an opposing skill. Contacts reach it through CollisionSkillOrvane.
class SkillOrvane : public engine::Component {
public:
    static constexpr float kHitInterval = 0.3f;

    std::string stringEffectHit;
    engine::AudioClip* audio = nullptr;
    engine::AudioSource* audioSource = nullptr;
    float startSizePar = 1;  // collider length of one renderer length unit
    float lenghtSkill = 1;   // full length, in renderer units
    float speed = 150;       // collider units per second
    float timeDisableEffect = 0.3f;
    float timeLock = 1.5f;
    int totalHit = 0;
    engine::WaitForSeconds waitShowEffectHit{kHitInterval};
    engine::ParticleSystemRenderer* parRender = nullptr;
    engine::ParticleSystemRenderer* parRender1 = nullptr;
    bool isHaveMoreRenderer = false;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    std::string tagTarget;
    std::string layerSkillTarget;
    float dmgSkill = 0;
    engine::Vector3 dir;

    float lengh = 0;
    bool takeDmgToTarget = false;
    bool isStopSkill = false;
    int numberShowEffect = 0;
    engine::Ref<BaseController> baseBehavior;
    // Whose skill this is; set by the kit before each Shoot, credited when it strikes.
    SkillCredit credit;

    void Awake() override;
    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);
    void TakeDmg(engine::Transform* other);
    void PlaySound(engine::AudioClip* clip);

private:
    engine::Routine Scale();
    engine::Routine ShowHitEffect(engine::Vector3 position, float lock);
    engine::Routine DisableObject(float time);
    // Disabling the box inside a contact would hide the clash from the opposing beam, which
    // handles its own side of it in the same physics step.
    engine::Routine DisableBoxAfterContacts();
    void SetLength(float length);

    engine::Coroutine growth_;
};
