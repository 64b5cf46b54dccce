#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {
namespace {

using engine::CollisionDetectionMode2D;
using engine::RigidbodyType2D;
using engine::Vector2;

// The fight's sizes and speeds: a shot is a solid circle of radius 0.25 flying at 40 a
// second, 0.8 a physics step; a fighter is 0.3 wide, a trigger capsule and a solid box,
// walking at 6, dashing 7.5 units in 0.2 s (37.5 a second), knocked back at 8.
constexpr float kShotSpeed = 40;
constexpr float kDash = 37.5f;
constexpr float kShotRadius = 0.25f;
constexpr Vector2 kFighterSize{0.3f, 1.7f};
constexpr float kStep = 0.02f;
// Each lane meets a little later than the one before, the lanes spread over one step.
constexpr int kLanes = 16;
constexpr float kMeetAfter = 0.1f;
constexpr float kLaneSpacing = 20;  // far enough apart that lanes never meet

enum class Projectile { Shot, BoxBolt, CapsuleBolt };
// What the projectile flies at: another shot flying back, or a fighter.
enum class Target { Shot, Fighter };
// How the target moves: by its body's velocity, or by its position set each frame, as the
// fighters' walk and the dash's tween move them.
enum class Moved { ByVelocity, ByPosition };

// Moves its object by velocity every frame, outside the physics.
class Walker : public engine::Component {
public:
    Vector2 velocity;
    void Update() override {
        const engine::Vector3 p = transform->position();
        transform->SetPosition(
            {p.x + velocity.x * engine::Time::deltaTime(), p.y + velocity.y * engine::Time::deltaTime(), p.z});
    }
};

struct SweepCase {
    const char* name;
    Projectile projectile;  // flies right at kShotSpeed
    Target target;
    Vector2 targetVelocity;
    Moved moved;
    // Where the target's centre is, seen from the projectile's, when the projectile would
    // reach it: zero for a head-on meeting.
    Vector2 passOffset;
    bool missesWithoutSweep;
};

struct Lane {
    ContactRecorder* projectile;
    ContactRecorder* target;
    std::string projectileName, targetName;
};

engine::GameObject* MakeProjectile(const std::string& name, Projectile kind, Vector2 at, Vector2 velocity,
                                   CollisionDetectionMode2D mode) {
    engine::GameObject* go = MakeObject(name, at, "Shoot");
    auto* body = AddBody(go, RigidbodyType2D::Kinematic);
    body->gravityScale = 0;
    body->velocity = velocity;
    body->collisionDetectionMode = mode;
    switch (kind) {
        case Projectile::Shot:
            go->AddComponent<engine::CircleCollider2D>()->radius = kShotRadius;
            break;
        case Projectile::BoxBolt:
            AddBox(go, {2 * kShotRadius, 0.2f}, false);
            break;
        case Projectile::CapsuleBolt: {
            auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
            capsule->size = {2 * kShotRadius, 0.2f};
            capsule->direction = engine::CapsuleDirection2D::Horizontal;
            break;
        }
    }
    return go;
}

engine::GameObject* MakeFighter(const std::string& name, Vector2 at, Vector2 velocity, Moved moved) {
    engine::GameObject* go = MakeObject(name, at, "Enemy");
    auto* body = AddBody(go, RigidbodyType2D::Kinematic);
    body->gravityScale = 0;
    auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
    capsule->size = kFighterSize;
    capsule->isTrigger = true;
    AddBox(go, kFighterSize, false);
    if (moved == Moved::ByVelocity) {
        body->velocity = velocity;
    } else {
        go->AddComponent<Walker>()->velocity = velocity;
    }
    return go;
}

// One lane per start offset: both sides start where they would meet kMeetAfter plus a
// share of a step later. Returns the lanes in which either side did not see every contact
// exactly once.
std::vector<std::string> Fly(const SweepCase& c, CollisionDetectionMode2D mode) {
    enginetest::EngineHarness harness;
    NameFightLayers();
    const Vector2 shotVelocity{kShotSpeed, 0};
    std::vector<Lane> lanes;
    for (int k = 0; k < kLanes; ++k) {
        const Vector2 meet{0, k * kLaneSpacing};
        const float after = kMeetAfter + kStep * k / kLanes;
        const std::string suffix = std::to_string(k);
        Lane lane;
        lane.projectileName = "Projectile" + suffix;
        lane.targetName = "Target" + suffix;
        engine::GameObject* projectile =
            MakeProjectile(lane.projectileName, c.projectile, meet - shotVelocity * after, shotVelocity, mode);
        const Vector2 targetStart = meet + c.passOffset - c.targetVelocity * after;
        engine::GameObject* target =
            c.target == Target::Shot
                ? MakeProjectile(lane.targetName, Projectile::Shot, targetStart, c.targetVelocity, mode)
                : MakeFighter(lane.targetName, targetStart, c.targetVelocity, c.moved);
        lane.projectile = projectile->AddComponent<ContactRecorder>();
        lane.target = target->AddComponent<ContactRecorder>();
        lanes.push_back(lane);
    }
    // On until every pair is well past each other, so a second contact would show.
    StepFixed(harness, static_cast<int>((kMeetAfter + kStep) / kStep) + 10);

    // A solid target meets the projectile once; a fighter meets it once more with its trigger.
    const bool withTrigger = c.target == Target::Fighter;
    auto once = [withTrigger](const ContactRecorder& r, const std::string& other) {
        const bool trigger = withTrigger ? r.triggers == std::vector<std::string>{other} : r.triggers.empty();
        return trigger && r.collisions.size() == 1 && r.collisions[0].collider == other;
    };
    std::vector<std::string> failed;
    for (int k = 0; k < kLanes; ++k) {
        const Lane& lane = lanes[k];
        if (!once(*lane.projectile, lane.targetName) || !once(*lane.target, lane.projectileName)) {
            failed.push_back(std::to_string(k));
        }
    }
    return failed;
}

TEST(ContinuousTest, FastBodiesMeetEveryThinBodyOnTheirPathOnceOnBothSides) {
    const SweepCase cases[] = {
        {"two shots head-on", Projectile::Shot, Target::Shot, {-kShotSpeed, 0}, Moved::ByVelocity, {}, true},
        {"a shot at a standing fighter", Projectile::Shot, Target::Fighter, {}, Moved::ByPosition, {}, false},
        {"a shot at a fighter walking in", Projectile::Shot, Target::Fighter, {-6, 0}, Moved::ByPosition, {}, true},
        {"a shot at a fighter coming at 12", Projectile::Shot, Target::Fighter, {-12, 0}, Moved::ByPosition, {}, true},
        {"a shot at a dashing fighter", Projectile::Shot, Target::Fighter, {-kDash, 0}, Moved::ByPosition, {}, true},
        {"a shot at a fighter knocked back into it",
         Projectile::Shot,
         Target::Fighter,
         {-8, 0},
         Moved::ByVelocity,
         {},
         true},
        {"a box bolt at a dashing fighter",
         Projectile::BoxBolt,
         Target::Fighter,
         {-kDash, 0},
         Moved::ByPosition,
         {},
         true},
        {"a capsule bolt at a dashing fighter",
         Projectile::CapsuleBolt,
         Target::Fighter,
         {-kDash, 0},
         Moved::ByPosition,
         {},
         true},
        // The fighter's feet clip the shot's path as it dashes up and away: where the shot
        // crosses, the fighter has already left, so only both paths together find the contact.
        {"a shot under a fighter dashing up",
         Projectile::Shot,
         Target::Fighter,
         {0, kDash},
         Moved::ByPosition,
         {0, 1.2f},
         true},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> missed = Fly(c, CollisionDetectionMode2D::Continuous);
        EXPECT_TRUE(missed.empty()) << "lanes that missed or met twice: " << ::testing::PrintToString(missed);
        // Checked only at the end of each step, the same lanes show the offsets the sweep saves.
        EXPECT_EQ(!Fly(c, CollisionDetectionMode2D::Discrete).empty(), c.missesWithoutSweep);
    }
}

// A pooled shot switched off and handed out again on the far side of a fighter, within one
// frame, starts a new path there: it is not swept through the fighter it jumped over.
TEST(ContinuousTest, ABodySwitchedOffAndOnAgainIsNotSweptFromWhereItWas) {
    enginetest::EngineHarness harness;
    NameFightLayers();
    engine::GameObject* shot =
        MakeProjectile("Shot", Projectile::Shot, {-3, 0}, {kShotSpeed, 0}, CollisionDetectionMode2D::Continuous);
    auto* seen = shot->AddComponent<ContactRecorder>();
    MakeFighter("Fighter", {0, 0}, {}, Moved::ByPosition);
    StepFixed(harness, 2);
    ASSERT_LT(shot->transform->position().x, -1);

    shot->SetActive(false);
    shot->transform->SetPosition({3, 0, 0});
    shot->SetActive(true);
    StepFixed(harness, 3);
    EXPECT_TRUE(seen->triggers.empty());
    EXPECT_TRUE(seen->collisions.empty());
}

}  // namespace
}  // namespace physicstest
