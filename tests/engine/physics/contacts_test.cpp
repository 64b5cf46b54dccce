/*
 * Runs small scenes for a counted number of fixed steps and checks which contacts are reported, to
 * which objects, in what order and how often. ContactRecorder components note the enters they
 * receive, and where order across objects matters they share a journal. A pair with a trigger in
 * it gives trigger enters, a pair of solid colliders collision enters. Other tests check what
 * keeps a pair silent: the layer matrix, a common object or body, or a disabled collider.
 * Distances follow from the step length: 5 steps at speed 10 cover 1 unit, so a step is 0.02
 * seconds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {
namespace {

using engine::RigidbodyType2D;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactsTest : public ::testing::Test {
protected:
    void SetUp() override { NameFightLayers(); }
    enginetest::EngineHarness harness;
};

// A shot flying into a fighter: both kinematic, both triggers, as the game's hit boxes.
TEST_F(ContactsTest, KinematicTriggersEnterEachOtherOnEveryComponentOfBothObjects) {
    engine::GameObject* shot = MakeObject("Shot", {-3, 0}, "Shoot");
    AddBody(shot, RigidbodyType2D::Kinematic)->velocity = {10, 0};
    AddBox(shot, {0.5f, 0.5f}, true);
    auto* shotFirst = shot->AddComponent<ContactRecorder>();
    auto* shotSecond = shot->AddComponent<ContactRecorder>();

    engine::GameObject* fighter = MakeObject("Fighter", {0, 0}, "Enemy");
    AddBody(fighter, RigidbodyType2D::Kinematic);
    fighter->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* fighterSide = fighter->AddComponent<ContactRecorder>();

    StepFixed(harness, 5);  // 1 unit travelled: still apart
    EXPECT_THAT(shotFirst->triggers, IsEmpty());
    EXPECT_THAT(fighterSide->triggers, IsEmpty());

    // Ten more steps add 2 units, so the shot has gone 3 in all and lies on the fighter. The
    // single name in each list shows that the enter is not repeated while they overlap.
    StepFixed(harness, 10);
    EXPECT_THAT(shotFirst->triggers, ElementsAre("Fighter"));
    EXPECT_THAT(shotSecond->triggers, ElementsAre("Fighter"));
    EXPECT_THAT(fighterSide->triggers, ElementsAre("Shot"));
    EXPECT_THAT(fighterSide->collisions, IsEmpty());
}

// A melee hit box is a child of the fighter, with no body of its own.
TEST_F(ContactsTest, ChildColliderReportsToItsOwnObjectAndThenToTheBodyObject) {
    std::vector<std::string> journal;
    engine::GameObject* fighter = MakeObject("Fighter", {0, 0}, "Player");
    AddBody(fighter, RigidbodyType2D::Kinematic);
    fighter->AddComponent<ContactRecorder>()->journal = &journal;
    engine::GameObject* box = engine::GameObject::Create("AtkBox", fighter->transform);
    box->transform->SetLocalPosition({1, 0, 0});
    AddBox(box, {1, 1}, true);
    box->AddComponent<ContactRecorder>()->journal = &journal;

    engine::GameObject* enemy = MakeObject("Enemy", {1.5f, 0}, "Enemy");
    AddBox(enemy, {1, 1}, false);
    enemy->AddComponent<ContactRecorder>()->journal = &journal;

    StepFixed(harness, 1);
    // The hit box spans x = 0.5 to 1.5 and the enemy 1 to 2. The hit box's own object is told
    // first, then the object with its body, then the other side, which is given AtkBox, the
    // collider's object, and not Fighter.
    EXPECT_THAT(journal, ElementsAre("AtkBox<-Enemy", "Fighter<-Enemy", "Enemy<-AtkBox"));
}

struct MatrixCase {
    const char* name;
    const char* layerA;
    const char* layerB;
    const char* ignoredA;  // the pair the matrix separates
    const char* ignoredB;
    bool meet;
};

class LayerMatrixTest : public ContactsTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrixTest, OnlyPairsTheMatrixAllowsMeet) {
    const MatrixCase& c = GetParam();
    // Set before the objects exist, so no step sees them with the pair still allowed. It does not
    // leak into other tests, because a new harness opens the matrix again.
    engine::Physics2D::IgnoreLayerCollision(Layer(c.ignoredA), Layer(c.ignoredB));
    engine::GameObject* a = MakeObject("A", {0, 0}, c.layerA);
    AddBody(a, RigidbodyType2D::Kinematic);
    AddBox(a, {1, 1}, true);
    auto* seenByA = a->AddComponent<ContactRecorder>();
    engine::GameObject* b = MakeObject("B", {0.5f, 0}, c.layerB);
    AddBody(b, RigidbodyType2D::Kinematic);
    AddBox(b, {1, 1}, false);

    StepFixed(harness, 2);
    EXPECT_EQ(seenByA->triggers.size(), c.meet ? 1u : 0u);
}

// The first two rows swap the objects' layers under the same ignored pair, so the order of the
// arguments must not matter. The last two put both objects on one layer: ignoring Shoot with
// itself separates two shots but leaves two enemies meeting.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LayerMatrixTest,
    ::testing::Values(MatrixCase{"Separated", "SkillPlayer", "Player", "SkillPlayer", "Player", false},
                      MatrixCase{"SeparatedEitherWayRound", "Player", "SkillPlayer", "SkillPlayer", "Player", false},
                      MatrixCase{"OtherPairsStillMeet", "SkillPlayer", "Enemy", "SkillPlayer", "Player", true},
                      MatrixCase{"SameLayerSeparated", "Shoot", "Shoot", "Shoot", "Shoot", false},
                      MatrixCase{"SameLayerAllowedByOtherPair", "Enemy", "Enemy", "Shoot", "Shoot", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(ContactsTest, MatrixStartsOpenIsSymmetricAndIsPutBackByReset) {
    const int player = Layer("Player");
    const int skill = Layer("SkillEnemy");
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(player, skill));
    engine::Physics2D::IgnoreLayerCollision(player, skill);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(skill, player));
    engine::Physics2D::IgnoreLayerCollision(skill, player, false);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(player, skill));

    engine::Physics2D::IgnoreLayerCollision(player, skill);
    // This second harness is built while the fixture's own is still alive; building it is what
    // must open the matrix again.
    enginetest::EngineHarness next;
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(player, skill));
}

TEST_F(ContactsTest, LayerOutOfRangeIsLoggedAndChangesNothing) {
    enginetest::LogCapture log;
    engine::Physics2D::IgnoreLayerCollision(-1, 3);
    engine::Physics2D::IgnoreLayerCollision(3, 32);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(3, 40));
    // Layers run from 0 to 31, so -1, 32 and 40 log one error each, the last from the getter,
    // which also answers false.
    EXPECT_EQ(log.Count("error: Physics2D."), 3u);
    // Layer 3 was the valid half of both bad calls, so its whole row is searched for a stray
    // entry.
    for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(3, layer));
}

TEST_F(ContactsTest, SolidCollidersRaiseCollisionEnterOnBothSides) {
    engine::GameObject* mover = MakeObject("Mover", {-2, 0});
    AddBody(mover, RigidbodyType2D::Kinematic)->velocity = {5, 0};
    AddBox(mover, {1, 1}, false);
    auto* moverSide = mover->AddComponent<ContactRecorder>();
    engine::GameObject* wall = MakeObject("Wall", {0, 0});
    AddBody(wall, RigidbodyType2D::Kinematic);
    AddBox(wall, {1, 1}, false);
    auto* wallSide = wall->AddComponent<ContactRecorder>();

    // The mover's right face starts at -1.5 and the wall's left face is at -0.5. At 0.1 units a
    // step they meet at step 10; the steps after that also show that the enter comes once.
    StepFixed(harness, 12);  // 1.2 units: the faces met after 1.0
    ASSERT_EQ(moverSide->collisions.size(), 1u);
    ASSERT_EQ(wallSide->collisions.size(), 1u);
    EXPECT_THAT(moverSide->triggers, IsEmpty());

    // The report is written from the receiver's side: collider and gameObject belong to the other
    // party, otherCollider is the receiver's own.
    const SeenCollision& m = moverSide->collisions[0];
    EXPECT_EQ(m.collider, "Wall");
    EXPECT_EQ(m.otherCollider, "Mover");
    EXPECT_EQ(m.gameObject, "Wall");
    EXPECT_TRUE(m.hasRigidbody);
    // This is the other side's velocity less the receiver's: 0 - 5 = -5 for the mover and 5 - 0 =
    // 5 for the wall.
    EXPECT_FLOAT_EQ(m.relativeVelocity.x, -5);
    EXPECT_FLOAT_EQ(wallSide->collisions[0].relativeVelocity.x, 5);
    EXPECT_EQ(wallSide->collisions[0].collider, "Mover");
    ASSERT_EQ(m.contacts.size(), 1u);
    // Between the touching faces, at x = -0.5.
    EXPECT_NEAR(m.contacts[0].point.x, -0.5f, 0.05f);
    EXPECT_NEAR(m.contacts[0].point.y, 0, 1e-5f);
}

TEST_F(ContactsTest, ColliderWithoutBodyMeetsAKinematicOne) {
    engine::GameObject* post = MakeObject("Post", {0, 0});
    AddBox(post, {1, 1}, false);
    auto* postSide = post->AddComponent<ContactRecorder>();
    engine::GameObject* shot = MakeObject("Shot", {0.8f, 0});
    AddBody(shot, RigidbodyType2D::Kinematic);
    AddBox(shot, {1, 1}, true);

    auto* shotSide = shot->AddComponent<ContactRecorder>();

    StepFixed(harness, 1);
    // The side without a body is told as well as the side that has one.
    EXPECT_THAT(postSide->triggers, ElementsAre("Shot"));
    EXPECT_THAT(shotSide->triggers, ElementsAre("Post"));
}

TEST_F(ContactsTest, EnterIsRaisedOnceWhileOverlappingAndAgainAfterSeparating) {
    engine::GameObject* zone = MakeObject("Zone", {0, 0});
    AddBox(zone, {2, 2}, true);
    auto* zoneSide = zone->AddComponent<ContactRecorder>();
    engine::GameObject* fighter = MakeObject("Fighter", {0.5f, 0});
    AddBody(fighter, RigidbodyType2D::Kinematic);
    AddBox(fighter, {1, 1}, false);

    StepFixed(harness, 10);
    EXPECT_EQ(zoneSide->triggers.size(), 1u);

    fighter->transform->SetPosition({0.2f, 0.3f});  // moved but still inside
    StepFixed(harness, 5);
    EXPECT_EQ(zoneSide->triggers.size(), 1u);

    fighter->transform->SetPosition({5, 0});
    StepFixed(harness, 2);
    // Steps have passed with the two apart, which ended the contact, so coming back counts as a
    // new enter.
    fighter->transform->SetPosition({0, 0});
    StepFixed(harness, 2);
    EXPECT_EQ(zoneSide->triggers.size(), 2u);
}

TEST_F(ContactsTest, CollidersOfOneObjectOrOneBodyNeverMeet) {
    engine::GameObject* fighter = MakeObject("Fighter", {0, 0});
    AddBody(fighter, RigidbodyType2D::Kinematic);
    AddBox(fighter, {1, 2}, false);
    AddBox(fighter, {1, 1}, true);
    auto* fighterSide = fighter->AddComponent<ContactRecorder>();
    // Part stays at the fighter's centre, so its circle overlaps all the fighter's colliders.
    // Solid and trigger are mixed on purpose across one object and its child; the shared object or
    // body must keep each pair silent.
    engine::GameObject* part = engine::GameObject::Create("Part", fighter->transform);
    fighter->AddComponent<engine::CircleCollider2D>();
    part->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* partSide = part->AddComponent<ContactRecorder>();

    StepFixed(harness, 3);
    EXPECT_THAT(fighterSide->triggers, IsEmpty());
    EXPECT_THAT(fighterSide->collisions, IsEmpty());
    EXPECT_THAT(partSide->triggers, IsEmpty());
}

TEST_F(ContactsTest, DisabledColliderLeavesItsContactAndEntersAgainWhenEnabled) {
    engine::GameObject* box = MakeObject("Box", {0, 0});
    auto* hitBox = AddBox(box, {1, 1}, true);
    auto* boxSide = box->AddComponent<ContactRecorder>();
    engine::GameObject* target = MakeObject("Target", {0.5f, 0});
    AddBody(target, RigidbodyType2D::Kinematic);
    AddBox(target, {1, 1}, false);

    StepFixed(harness, 2);
    ASSERT_EQ(boxSide->triggers.size(), 1u);
    // Switched off and on between two steps, as an attack clip does between hits.
    hitBox->SetEnabled(false);
    hitBox->SetEnabled(true);
    // The boxes overlap at the step before and at this one, so comparing overlaps alone would see
    // no change. Disabling must itself end the contact for the enter to come again.
    StepFixed(harness, 1);
    EXPECT_EQ(boxSide->triggers.size(), 2u);

    hitBox->SetEnabled(false);
    StepFixed(harness, 3);
    EXPECT_EQ(boxSide->triggers.size(), 2u);
    hitBox->SetEnabled(true);
    StepFixed(harness, 1);
    EXPECT_EQ(boxSide->triggers.size(), 3u);
}

TEST_F(ContactsTest, PairsAreReportedInCreationOrderOfTheirColliders) {
    std::vector<std::string> journal;
    // Named against their creation order, so that no ordering by name can pass.
    for (const char* name : {"C", "A", "B"}) {
        engine::GameObject* object = MakeObject(name, {0, 0});
        AddBox(object, {1, 1}, true);
        object->AddComponent<ContactRecorder>()->journal = &journal;
    }
    StepFixed(harness, 1);
    // With C, A and B created in that order, the pairs come as C-A, C-B, A-B, and within each the
    // older side is told first.
    EXPECT_THAT(journal, ElementsAre("C<-A", "A<-C", "C<-B", "B<-C", "A<-B", "B<-A"));
}

TEST_F(ContactsTest, DisabledComponentIsNotToldButItsNeighbourIs) {
    engine::GameObject* a = MakeObject("A", {0, 0});
    AddBox(a, {1, 1}, true);
    auto* off = a->AddComponent<ContactRecorder>();
    auto* on = a->AddComponent<ContactRecorder>();
    // It is off before the first step, and delivery must pass over it and go on to the next
    // recorder on the same object, not stop there.
    off->SetEnabled(false);
    engine::GameObject* b = MakeObject("B", {0, 0});
    AddBox(b, {1, 1}, false);

    StepFixed(harness, 1);
    EXPECT_THAT(off->triggers, IsEmpty());
    EXPECT_THAT(on->triggers, ElementsAre("B"));
}

}  // namespace
}  // namespace physicstest
