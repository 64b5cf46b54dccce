/*
 * Runs bodies through fixed steps and checks how they fall, land, freeze and touch. A test builds
 * its objects with the fixture's helpers, sets the body's fields, calls StepFixed and then reads
 * the transform, the velocity or what a ContactRecorder saw. Expected distances rest on a fixed
 * step of 0.02 seconds. The parameterised suites derive from BodiesTest, so every case gets its
 * own harness.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {
namespace {

using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
using engine::Vector2;

class BodiesTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

// A fighter: a dynamic body with a capsule 2 units tall, its feet 1 unit below its origin.
engine::Rigidbody2D* MakeFighter(Vector2 position) {
    engine::GameObject* fighter = MakeObject("Fighter", position);
    fighter->tag = "Player";
    auto* body = AddBody(fighter, RigidbodyType2D::Dynamic);
    fighter->AddComponent<engine::CapsuleCollider2D>()->size = {0.8f, 2};
    return body;
}

// startY is the height of the fighter's origin, not of its feet. FromThreeUp starts at 4 and rests
// at 1 on a floor at 0, a fall of 3 units.
struct LandingCase {
    const char* name;
    float groundTop;
    float startY;
};

class LandingTest : public BodiesTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, DynamicBodyFallsOntoTheGroundAndRestsThere) {
    const LandingCase& c = GetParam();
    MakeGround(c.groundTop);
    engine::Rigidbody2D* fighter = MakeFighter({0.37f, c.startY});
    auto* seen = fighter->gameObject->AddComponent<ContactRecorder>();
    // Half the capsule's height of 2 lies below the origin, so the origin rests 1 unit above the
    // floor.
    const float restY = c.groundTop + 1;

    // Ten steps fall 9.81 * 0.0004 * 55 = 0.216 units. That is more than the 0.1 checked below and
    // less than the shortest fall, 0.25 in ShortDrop (from 1.55 to 1.3), so no case has landed
    // yet.
    StepFixed(harness, 10);
    EXPECT_LT(fighter->transform->position().y, c.startY - 0.1f);  // falling
    EXPECT_TRUE(seen->collisions.empty());

    // The longest fall, 3 units, takes about 0.78 seconds or 39 steps, so by step 110 every
    // fighter has had time to land and settle.
    StepFixed(harness, 100);
    EXPECT_NEAR(fighter->transform->position().y, restY, 0.01f);
    EXPECT_EQ(fighter->velocity.y, 0);
    // An assertion that ends the test, because the lines after it read the first collision.
    ASSERT_EQ(seen->collisions.size(), 1u);
    EXPECT_EQ(seen->collisions[0].gameObject, "Ground");
    // Seen from the fighter, the ground came up at the speed of the fall.
    EXPECT_GT(seen->collisions[0].relativeVelocity.y, 0.9f * std::sqrt(2 * 9.81f * (c.startY - restY)));

    StepFixed(harness, 100);  // resting: no sinking, no bouncing, no second landing
    EXPECT_NEAR(fighter->transform->position().y, restY, 0.01f);
    EXPECT_EQ(seen->collisions.size(), 1u);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Floors, LandingTest,
                         ::testing::Values(LandingCase{"FromThreeUp", 0, 4}, LandingCase{"LowFloor", -2.37f, 1.2f},
                                           LandingCase{"HighFloor", 1.13f, 3.71f},
                                           LandingCase{"ShortDrop", 0.3f, 1.55f}),
                         [](const auto& info) { return info.param.name; });

// Each case turns on one reason for the floor not to hold, so a failure points to that reason
// alone.
struct FloorCase {
    const char* name;
    bool trigger;
    bool ignoredLayer;
};

class FloorThatDoesNotHoldTest : public BodiesTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorThatDoesNotHoldTest, BodyFallsThrough) {
    // Gives the name "Player" its slot before Layer looks it up below.
    NameFightLayers();
    engine::GameObject* ground = MakeGround(0);
    ground->GetComponent<engine::BoxCollider2D>()->isTrigger = GetParam().trigger;
    engine::Rigidbody2D* fighter = MakeFighter({0, 2});
    if (GetParam().ignoredLayer) {
        fighter->gameObject->layer = Layer("Player");
        // The ground stays on the default layer, so the pair ignored is the fighter's layer and
        // that one.
        engine::Physics2D::IgnoreLayerCollision(Layer("Player"), ground->layer);
    }
    // Fifty steps of free fall cover 9.81 * 0.0004 * 1275, about 5 units, which takes the fighter
    // from 2 to about -3. Held by the floor it would rest at 1.
    StepFixed(harness, 50);
    EXPECT_LT(fighter->transform->position().y, -2);
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorThatDoesNotHoldTest,
                         ::testing::Values(FloorCase{"TriggerFloor", true, false},
                                           FloorCase{"FloorOnIgnoredLayer", false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BodiesTest, KinematicBodyMovesByItsVelocityAndIgnoresGravity) {
    engine::GameObject* shot = MakeObject("Shot", {0, 1});
    auto* body = AddBody(shot, RigidbodyType2D::Kinematic);
    body->velocity = {40, 0};
    // 25 steps are half a second, so 40 units a second give 20. The tolerance leaves room for
    // rounding added up over the steps.
    StepFixed(harness, 25);
    EXPECT_NEAR(shot->transform->position().x, 20, 1e-3f);
    EXPECT_FLOAT_EQ(shot->transform->position().y, 1);
}

// The drop is positive downwards, hence the minus sign where it is compared.
struct GravityCase {
    const char* name;
    RigidbodyType2D type;
    float gravityScale;
    Vector2 gravity;
    float drop;  // after 10 steps
};

class GravityTest : public BodiesTest, public ::testing::WithParamInterface<GravityCase> {};

// Velocity first, then position: after n steps the drop is g dt^2 n(n+1)/2.
TEST_P(GravityTest, FallFollowsGravityAndScale) {
    const GravityCase& c = GetParam();
    engine::Physics2D::SetGravity(c.gravity);
    engine::GameObject* object = MakeObject("Body", {0, 0});
    AddBody(object, c.type)->gravityScale = c.gravityScale;
    StepFixed(harness, 10);
    EXPECT_NEAR(object->transform->position().y, -c.drop, 1e-4f);
}

// In the drops 0.0004 is the step of 0.02 squared and 55 is 10 * 11 / 2. The plain dynamic body
// falls 9.81 * 0.022 = 0.2158 units, and a gravity of 20 gives 0.44.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GravityTest,
    ::testing::Values(GravityCase{"Dynamic", RigidbodyType2D::Dynamic, 1, {0, -9.81f}, 9.81f * 0.0004f * 55},
                      GravityCase{"DoubleScale", RigidbodyType2D::Dynamic, 2, {0, -9.81f}, 2 * 9.81f * 0.0004f * 55},
                      GravityCase{"NoScale", RigidbodyType2D::Dynamic, 0, {0, -9.81f}, 0},
                      GravityCase{"WorldGravityChanged", RigidbodyType2D::Dynamic, 1, {0, -20}, 20 * 0.0004f * 55},
                      GravityCase{"Kinematic", RigidbodyType2D::Kinematic, 1, {0, -9.81f}, 0},
                      GravityCase{"Static", RigidbodyType2D::Static, 1, {0, -9.81f}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(BodiesTest, GravityIsPutBackByReset) {
    engine::Physics2D::SetGravity({0, -1});
    // Making a second harness resets the engine while the fixture's own still exists, and world
    // gravity goes back to its default with it.
    enginetest::EngineHarness next;
    EXPECT_EQ(engine::Physics2D::gravity(), Vector2(0, -9.81f));
}

struct FreezeCase {
    const char* name;
    RigidbodyType2D type;
    RigidbodyConstraints2D constraints;
    bool xMoves, yMoves;
};

class FreezeTest : public BodiesTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesStayPutAndLoseTheirVelocity) {
    const FreezeCase& c = GetParam();
    engine::GameObject* object = MakeObject("Body", {0, 0});
    auto* body = AddBody(object, c.type);
    body->constraints = c.constraints;
    // Upwards and sideways, so both axes would move if free. Gravity takes only about 1.96 from
    // the upward 5 in ten steps, so a free dynamic body is still well above 0 at the end.
    body->velocity = {5, 5};
    StepFixed(harness, 10);
    // Compared with exactly 0, the starting place, so even a slight drift along a frozen axis
    // fails.
    EXPECT_EQ(object->transform->position().x != 0, c.xMoves);
    EXPECT_EQ(object->transform->position().y != 0, c.yMoves);
    EXPECT_EQ(body->velocity.x != 0, c.xMoves);
}

// The constraints combine as flags. FreezeXWithRotation fails if the position flag is recognised
// only when it stands alone, and FreezeRotationOnly fails if any flag at all stops movement.
INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    ::testing::Values(
        FreezeCase{"FreezeX", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezePositionX, false, true},
        FreezeCase{"FreezeXWithRotation", RigidbodyType2D::Dynamic,
                   RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, false, true},
        FreezeCase{"FreezeYKinematic", RigidbodyType2D::Kinematic, RigidbodyConstraints2D::FreezePositionY, true,
                   false},
        FreezeCase{"FreezeRotationOnly", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezeRotation, true, true},
        FreezeCase{"FreezeAll", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezeAll, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(BodiesTest, FrozenXBodyStillLandsOnTheGround) {
    MakeGround(0);
    engine::Rigidbody2D* fighter = MakeFighter({0, 2});
    fighter->constraints = RigidbodyConstraints2D::FreezePositionX;
    fighter->velocity = {3, 0};
    StepFixed(harness, 60);
    // Exact, because neither the sideways velocity nor the contact with the ground may shift a
    // frozen axis.
    EXPECT_EQ(fighter->transform->position().x, 0);
    EXPECT_NEAR(fighter->transform->position().y, 1, 0.01f);
}

TEST_F(BodiesTest, MovePositionArrivesInTheNextFixedStepInsteadOfTheVelocity) {
    engine::GameObject* object = MakeObject("Body", {0, 0});
    auto* body = AddBody(object, RigidbodyType2D::Kinematic);
    body->velocity = {1, 0};
    // Replaces the velocity for one step: had both applied, the body would stand at 3.02 after the
    // first step and not at 3. The second step then adds 1 * 0.02.
    body->MovePosition({3, 2});
    EXPECT_EQ(object->transform->position(), engine::Vector3(0, 0, 0));  // not before the step
    StepFixed(harness, 1);
    EXPECT_EQ(object->transform->position(), engine::Vector3(3, 2, 0));
    StepFixed(harness, 1);  // then the velocity again
    EXPECT_NEAR(object->transform->position().x, 3.02f, 1e-5f);
}

TEST_F(BodiesTest, UnsimulatedBodyNeitherMovesNorTouches) {
    engine::GameObject* zone = MakeObject("Zone", {0, 0});
    AddBox(zone, {4, 4}, true);
    auto* zoneSide = zone->AddComponent<ContactRecorder>();
    engine::GameObject* object = MakeObject("Body", {0, 0});
    auto* body = AddBody(object, RigidbodyType2D::Dynamic);
    AddBox(object, {1, 1}, false);
    // Switched off before the first step, because the boxes already overlap and a step would
    // report the touch.
    body->simulated = false;

    StepFixed(harness, 10);
    EXPECT_EQ(object->transform->position().y, 0);
    EXPECT_TRUE(zoneSide->triggers.empty());
    // Both boxes cover the origin, so a result with the zone's box alone shows that queries skip
    // an unsimulated body's collider too.
    EXPECT_THAT(engine::Physics2D::OverlapCircleAll({0, 0}, 0.1f, engine::Physics2D::AllLayers),
                ::testing::ElementsAre(zone->GetComponent<engine::BoxCollider2D>()));

    // Switching it back on is enough: the next step reports the overlap once and gravity starts to
    // pull, by about 0.004 units.
    body->simulated = true;
    StepFixed(harness, 1);
    EXPECT_EQ(zoneSide->triggers.size(), 1u);
    EXPECT_LT(object->transform->position().y, 0);
}

}  // namespace
}  // namespace physicstest
