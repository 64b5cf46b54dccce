// A fight's physics once its buffers have grown: fighters with their hit boxes, shots
// fired again and again, a body landing on the floor and a hit box switched off and on.
// No step may allocate, the steps that report new contacts included. Built into a binary
// of its own, whose operator new counts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"
#include "tools/counting_heap/CountingHeap.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vector2;

// Counts what it hears without allocating, and reads what a collision hands it.
class HitCounter : public engine::Component {
public:
    int triggers = 0;
    int collisions = 0;
    float lastPointX = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++triggers; }
    void OnCollisionEnter2D(engine::Collision2D* collision) override {
        ++collisions;
        lastPointX = collision->contacts.front().point.x;
    }
};

constexpr int kStepsPerRound = 40;

struct Fight {
    GameObject* crate;
    std::vector<GameObject*> shots;
    engine::Collider2D* attackBox;
    std::vector<HitCounter*> counters;
};

GameObject* MakeFighter(Fight& fight, const char* name, float x, const char* layer, const char* attackLayer) {
    GameObject* fighter = MakeObject(name, {x, 0.85f}, layer);
    AddBody(fighter, RigidbodyType2D::Kinematic);
    auto* capsule = fighter->AddComponent<engine::CapsuleCollider2D>();
    capsule->size = {0.3f, 1.7f};
    capsule->isTrigger = true;
    AddBox(fighter, {0.3f, 1.7f}, false);
    GameObject* attack = GameObject::Create("AtkBox", fighter->transform);
    attack->layer = Layer(attackLayer);
    fight.attackBox = AddBox(attack, {1.2f, 1.4f}, true);
    fight.attackBox->offset = {x < 0 ? 0.6f : -0.6f, 0};
    fight.counters.push_back(fighter->AddComponent<HitCounter>());
    fight.counters.push_back(attack->AddComponent<HitCounter>());
    return fighter;
}

Fight BuildFight() {
    Fight fight;
    GameObject* ground = MakeGround();
    fight.counters.push_back(ground->AddComponent<HitCounter>());
    MakeFighter(fight, "Player", -0.8f, "Player", "SkillPlayer");
    MakeFighter(fight, "Npc", 0.8f, "Enemy", "SkillEnemy");
    fight.crate = MakeObject("Crate", {3, 2});
    AddBody(fight.crate, RigidbodyType2D::Dynamic);
    AddBox(fight.crate, {1, 1}, false);
    fight.counters.push_back(fight.crate->AddComponent<HitCounter>());
    for (int i = 0; i < 6; ++i) {
        GameObject* shot = MakeObject("Shot", {-6, 1}, "Shoot");
        auto* body = AddBody(shot, RigidbodyType2D::Kinematic);
        body->collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;
        body->velocity = {30, 0};
        AddBox(shot, {0.2f, 0.2f}, true);
        fight.counters.push_back(shot->AddComponent<HitCounter>());
        fight.shots.push_back(shot);
    }
    return fight;
}

// One round: the shots fired from the left, the crate dropped, the attack box swung.
void PlayRound(Fight& fight) {
    for (size_t i = 0; i < fight.shots.size(); ++i) {
        fight.shots[i]->transform->SetPosition(Vector2{-6.0f - 0.7f * static_cast<float>(i), 1});
    }
    fight.crate->transform->SetPosition(Vector2{3, 2});
    fight.crate->GetComponent<engine::Rigidbody2D>()->velocity = {0, 0};
    for (int step = 0; step < kStepsPerRound; ++step) {
        if (step == 10) fight.attackBox->SetEnabled(false);
        if (step == 12) fight.attackBox->SetEnabled(true);
        engine::PhysicsWorld::Step();
        (void)engine::Physics2D::OverlapCircle({0, 1}, 0.5f);
    }
}

int Heard(const Fight& fight) {
    int heard = 0;
    for (const HitCounter* counter : fight.counters) heard += counter->triggers + counter->collisions;
    return heard;
}

TEST(SteadyStepAllocationTest, StepsOfARunningFightAllocateNothing) {
    enginetest::EngineHarness harness;
    NameFightLayers();
    Fight fight = BuildFight();
    for (int round = 0; round < 3; ++round) PlayRound(fight);  // the buffers grow to the fight's size

    const int heardBefore = Heard(fight);
    int collisionsBefore = 0;
    for (const HitCounter* counter : fight.counters) collisionsBefore += counter->collisions;
    const int64_t before = heapcount::Allocations();
    for (int round = 0; round < 3; ++round) PlayRound(fight);
    const int64_t allocated = heapcount::Allocations() - before;

    int collisionsAfter = 0;
    for (const HitCounter* counter : fight.counters) collisionsAfter += counter->collisions;
    EXPECT_EQ(allocated, 0);
    // The counted rounds did report new contacts, of both kinds.
    EXPECT_GT(Heard(fight) - heardBefore, 3 * 20);
    EXPECT_GT(collisionsAfter, collisionsBefore);
}

}  // namespace
}  // namespace physicstest
