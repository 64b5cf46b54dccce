/*
 * Steps overlapping colliders while a callback deactivates or destroys one of the objects in the
 * contact, and checks who is still told. One recorder's hook does the deed, and the lists of the
 * others show how far delivery went on. Delivery goes in creation order, older side first, so the
 * order in which a test makes its objects decides the expected results. Further steps check that
 * nothing arrives late.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {
namespace {

using engine::RigidbodyType2D;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two recorders per object: the first reacts, the second shows whether the rest of
// that object is still told.
struct Side {
    engine::GameObject* object;
    ContactRecorder* first;
    ContactRecorder* second;
};

// A braced list is evaluated left to right, so the component called first is added, and told,
// before second.
Side MakeSide(const std::string& name, engine::Vector2 position) {
    engine::GameObject* object = MakeObject(name, position);
    AddBody(object, RigidbodyType2D::Kinematic);
    AddBox(object, {1, 1}, true);
    return {object, object->AddComponent<ContactRecorder>(), object->AddComponent<ContactRecorder>()};
}

struct DeactivateCase {
    const char* name;
    bool olderDeactivates;
    size_t olderFirst, olderSecond, youngerFirst, youngerSecond;
};

class DeactivateOwnObjectTest : public ::testing::TestWithParam<DeactivateCase> {
protected:
    enginetest::EngineHarness harness;
};

// A pooled shot switches itself off on its first hit. The older side is told first; once
// an object is off, the pair is gone for both sides.
TEST_P(DeactivateOwnObjectTest, RestOfThePairIsSkippedAndReturningEntersAgain) {
    const DeactivateCase& c = GetParam();
    Side older = MakeSide("Older", {0, 0});
    Side younger = MakeSide("Younger", {0.5f, 0});
    Side& actor = c.olderDeactivates ? older : younger;
    // The hook acts once; otherwise it would switch the object off again on its return, and the
    // expectations after that would fail.
    bool once = true;
    actor.first->onTrigger = [&](engine::Collider2D*) {
        if (once) actor.object->SetActive(false);
        once = false;
    };

    StepFixed(harness, 1);
    EXPECT_EQ(older.first->triggers.size(), c.olderFirst);
    EXPECT_EQ(older.second->triggers.size(), c.olderSecond);
    EXPECT_EQ(younger.first->triggers.size(), c.youngerFirst);
    EXPECT_EQ(younger.second->triggers.size(), c.youngerSecond);
    EXPECT_FALSE(actor.object->activeSelf());

    StepFixed(harness, 3);  // nothing reaches the inactive object, nor its partner
    EXPECT_EQ(older.first->triggers.size() + younger.first->triggers.size(), c.olderFirst + c.youngerFirst);

    actor.object->SetActive(true);
    StepFixed(harness, 1);
    // All four counts go up by one, even for recorders that missed the first enter: the return
    // starts a new contact, not the rest of the old one.
    EXPECT_EQ(older.first->triggers.size(), c.olderFirst + 1);
    EXPECT_EQ(older.second->triggers.size(), c.olderSecond + 1);
    EXPECT_EQ(younger.first->triggers.size(), c.youngerFirst + 1);
    EXPECT_EQ(younger.second->triggers.size(), c.youngerSecond + 1);
}

// When the older side acts, its first recorder counts 1 and the pair ends: 1, 0, 0, 0. When the
// younger acts, both older recorders have been told already, its own first counts 1 and its second
// is skipped: 1, 1, 1, 0.
INSTANTIATE_TEST_SUITE_P(Sides, DeactivateOwnObjectTest,
                         ::testing::Values(DeactivateCase{"OlderSide", true, 1, 0, 0, 0},
                                           DeactivateCase{"YoungerSide", false, 1, 1, 1, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(CallbackSafetyTest, DestroyingTheOtherObjectEndsEveryPairItIsIn) {
    enginetest::EngineHarness harness;
    Side a = MakeSide("A", {0, 0});
    Side b = MakeSide("B", {0.3f, 0});
    Side c = MakeSide("C", {-0.3f, 0});
    engine::Ref<engine::GameObject> bRef(b.object);
    std::vector<std::string> foundAfterDestroy;
    a.first->onTrigger = [&](engine::Collider2D* other) {
        if (other->gameObject->name != "B") return;
        engine::Destroy(other->gameObject);
        // The query runs inside the callback, before the destruction is carried out, and must
        // already leave B out. A radius of 1 reaches all three boxes.
        for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll({0, 0}, 1, engine::Physics2D::AllLayers)) {
            foundAfterDestroy.push_back(hit->gameObject->name);
        }
    };

    StepFixed(harness, 1);
    // A goes on being told (its second component, then its pair with C); B's side of
    // A-B and the whole B-C pair are dropped.
    EXPECT_THAT(a.first->triggers, ElementsAre("B", "C"));
    // The first recorder destroyed B before this one's turn, so B is missing here, while the later
    // pair with C arrives.
    EXPECT_THAT(a.second->triggers, ElementsAre("C"));
    EXPECT_THAT(c.first->triggers, ElementsAre("A"));
    EXPECT_THAT(foundAfterDestroy, ElementsAre("A", "C"));
    EXPECT_FALSE(bRef);  // carried out at the end of that frame

    StepFixed(harness, 3);
    EXPECT_THAT(a.first->triggers, ElementsAre("B", "C"));
    EXPECT_THAT(c.first->triggers, ElementsAre("A"));
}

TEST(CallbackSafetyTest, CollisionCallbackMayDestroyTheOtherObject) {
    enginetest::EngineHarness harness;
    std::vector<std::string> journal;
    engine::GameObject* shot = MakeObject("Shot", {0, 0});
    AddBody(shot, RigidbodyType2D::Kinematic);
    AddBox(shot, {1, 1}, false);
    auto* shotSide = shot->AddComponent<ContactRecorder>();
    shotSide->journal = &journal;
    shotSide->onCollision = [](engine::Collision2D* hit) { engine::Destroy(hit->gameObject); };
    engine::GameObject* target = MakeObject("Target", {0.5f, 0});
    AddBody(target, RigidbodyType2D::Kinematic);
    AddBox(target, {1, 1}, false);
    target->AddComponent<ContactRecorder>()->journal = &journal;

    StepFixed(harness, 2);
    EXPECT_THAT(journal, ElementsAre("Shot<-Target"));
    // The shot spans -0.5 to 0.5 and Target 0 to 1, so a hit near x = 0.9 could come from Target
    // alone.
    EXPECT_THAT(engine::Physics2D::OverlapCircleAll({0.9f, 0}, 0.05f, engine::Physics2D::AllLayers), IsEmpty());
}

}  // namespace
}  // namespace physicstest
