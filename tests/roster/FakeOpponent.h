#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/FightLayers.h"
#include "tests/fight/effects/HitRecorder.h"

// The opponent of a kit under test: it stands where the test puts it, records every hit it
// is dealt with its arguments, and its flags (isHitting, isFreezeeControll, isDead,
// isWinGame) are the test's to set. Its body meets what a fighter of its side meets.
class FakeOpponent : public HitRecorder {
public:
    // sideTag: "Enemy" for the opponent of a player-side kit, "Player" for that of a
    // computer-side kit.
    static FakeOpponent* Create(const std::string& sideTag, engine::Vector3 position) {
        engine::GameObject* root = engine::GameObject::Create("Opponent");
        root->SetActive(false);
        root->tag = sideTag;
        root->layer = FightLayers::Layer(sideTag == "Enemy" ? FightLayers::Enemy : FightLayers::Player);
        // The parts a fighter's base looks up by index, empty, so that it wakes without complaint.
        for (int i = 0; i < 10; ++i) engine::GameObject::Create("Part" + std::to_string(i), root->transform);
        root->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        auto* capsule = root->AddComponent<engine::CapsuleCollider2D>();
        capsule->size = {0.3f, 1.7f};
        capsule->isTrigger = true;
        auto* fake = root->AddComponent<FakeOpponent>();
        fake->CharacterID = CharacterID::C_5Talvo;
        root->transform->SetPosition(position);
        root->SetActive(true);
        fake->canNotTakeDmg = false;
        return fake;
    }

    // The opponent in a skill's charge, as its state machine shows it: a machine whose one
    // state is the fighters' charge state.
    void StartCharging() {
        static const std::string kCharging = R"({"parameters": [], "clips": [{"name": "charge", "length": 1.0}],
            "defaultState": "InitUltimate", "states": [{"name": "InitUltimate", "clip": "charge", "loop": true}],
            "anyStateTransitions": []})";
        animator = gameObject->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(kCharging, "FakeOpponentCharging"));
    }

    // A slide under way, as a pushed fighter has, so that a test sees whether a step stops it.
    void Slide() {
        targetVelocity = {3, 0, 0};
        m_Velocity = {2, 0, 0};
        isKnockPush = true;
    }
    bool Stopped() const {
        return targetVelocity == engine::Vector3::zero() && m_Velocity == engine::Vector3::zero() && !isKnockPush;
    }
};
