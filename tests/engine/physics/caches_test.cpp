// A collider keeps its body and its world shape between steps; these tests change the
// hierarchy, the transforms and the collider's own figures after the step that filled the
// caches, and look for what the change must bring.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldPoint.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The harness is a member, so it is built before SetUp runs, and the layers are named on an engine
// that already exists.
class CachesTest : public ::testing::Test {
protected:
    void SetUp() override { NameFightLayers(); }
    enginetest::EngineHarness harness;
};

// The scene every body case starts from: the collider on Part, a child of Holder; two
// kinematic bodies elsewhere to move it under.
struct BodyScene {
    GameObject* holder;
    GameObject* part;
    engine::BoxCollider2D* collider;
    GameObject* first;   // has a body
    GameObject* second;  // has a body
};

// The owner is a function and not a pointer because the scene's objects do not exist yet when the
// list of cases is built.
struct BodyCase {
    const char* name;
    bool holderHasBody;
    std::function<void(BodyScene&)> change;
    // The object whose body the collider belongs to after the change, or null for none.
    std::function<GameObject*(BodyScene&)> owner;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failures;
// without it the struct would be shown as raw bytes.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class AttachedBodyTest : public CachesTest, public ::testing::WithParamInterface<BodyCase> {};

// Each case asks twice: straight after the change, so a stale cached body must be dropped without
// waiting for a step, and again after a step, when pending work has been done.
TEST_P(AttachedBodyTest, FollowsTheHierarchyAfterItWasAskedFor) {
    const BodyCase& c = GetParam();
    BodyScene scene;
    scene.first = MakeObject("First", {10, 0});
    AddBody(scene.first, RigidbodyType2D::Kinematic);
    scene.second = MakeObject("Second", {20, 0});
    AddBody(scene.second, RigidbodyType2D::Kinematic);
    scene.holder = MakeObject("Holder", {0, 0});
    if (c.holderHasBody) AddBody(scene.holder, RigidbodyType2D::Kinematic);
    scene.part = GameObject::Create("Part", scene.holder->transform);
    scene.collider = AddBox(scene.part, {1, 1}, true);
    StepFixed(harness, 1);
    (void)scene.collider->attachedRigidbody();  // fills the cache

    c.change(scene);
    GameObject* owner = c.owner(scene);
    // For a null owner the expected body is null at once. In ParentsBodyDestroyed this means that
    // the body must stop counting right after Destroy, although the step below is what carries the
    // destruction out.
    engine::Rigidbody2D* expected = owner ? owner->GetComponent<engine::Rigidbody2D>() : nullptr;
    EXPECT_EQ(scene.collider->attachedRigidbody(), expected);
    harness.Step();  // destruction carried out, bodies woken
    expected = owner ? owner->GetComponent<engine::Rigidbody2D>() : nullptr;
    EXPECT_EQ(scene.collider->attachedRigidbody(), expected);
}

// The flag in each row says whether Holder has a body at the start, and so what the cache holds
// before the change. Rows with false would expose a stale null and rows with true a stale body;
// the last row starts from null but refills the cache on the way.
INSTANTIATE_TEST_SUITE_P(
    Changes, AttachedBodyTest,
    ::testing::Values(BodyCase{"BodyAddedToTheColliderObject", false,
                               [](BodyScene& s) { AddBody(s.part, RigidbodyType2D::Kinematic); },
                               [](BodyScene& s) { return s.part; }},
                      BodyCase{"BodyAddedToTheParent", false,
                               [](BodyScene& s) { AddBody(s.holder, RigidbodyType2D::Kinematic); },
                               [](BodyScene& s) { return s.holder; }},
                      BodyCase{"NearerBodyAddedBelowTheParentsBody", true,
                               [](BodyScene& s) { AddBody(s.part, RigidbodyType2D::Kinematic); },
                               [](BodyScene& s) { return s.part; }},
                      BodyCase{"BodyAddedToAnInactiveParent", false,
                               [](BodyScene& s) {
                                   // The body is added to an object that is already off. The
                                   // collider is then inactive through its parent and must still
                                   // name that body as its own.
                                   s.holder->SetActive(false);
                                   AddBody(s.holder, RigidbodyType2D::Kinematic);
                               },
                               [](BodyScene& s) { return s.holder; }},
                      BodyCase{"ParentsBodyDestroyed", true,
                               [](BodyScene& s) { engine::Destroy(s.holder->GetComponent<engine::Rigidbody2D>()); },
                               [](BodyScene&) { return nullptr; }},
                      BodyCase{"ObjectReparentedUnderAnotherBody", true,
                               [](BodyScene& s) { s.part->transform->SetParent(s.first->transform); },
                               [](BodyScene& s) { return s.first; }},
                      BodyCase{"ParentReparentedUnderABody", false,
                               [](BodyScene& s) { s.holder->transform->SetParent(s.second->transform); },
                               [](BodyScene& s) { return s.second; }},
                      BodyCase{"ObjectTakenOutToTheRoot", true,
                               [](BodyScene& s) { s.part->transform->SetParent(nullptr); },
                               [](BodyScene&) { return nullptr; }},
                      BodyCase{"ParentMovedFromOneBodyToAnother", false,
                               [](BodyScene& s) {
                                   s.holder->transform->SetParent(s.first->transform);
                                   (void)s.collider->attachedRigidbody();
                                   // The question between the two moves refills the cache with
                                   // First's body. Without it the cache would still hold the
                                   // earlier null, and this move would not be tried against a
                                   // stale body.
                                   s.holder->transform->SetParent(s.second->transform);
                               },
                               [](BodyScene& s) { return s.second; }}),
    [](const auto& info) { return info.param.name; });

// What the body decides after a move: which object hears of the contact, and whether the
// collider takes part at all (an unsimulated body's colliders do not).
TEST_F(CachesTest, ContactsFollowTheBodyAColliderWasMovedUnder) {
    // The recorders sit on the three body objects and share one journal, so the left-hand name of
    // an entry tells which body's object heard of the contact. Box has no recorder and adds no
    // entries of its own.
    std::vector<std::string> journal;
    GameObject* first = MakeObject("First", {0, 0});
    AddBody(first, RigidbodyType2D::Kinematic);
    first->AddComponent<ContactRecorder>()->journal = &journal;
    GameObject* second = MakeObject("Second", {0, 0});
    AddBody(second, RigidbodyType2D::Kinematic)->simulated = false;
    second->AddComponent<ContactRecorder>()->journal = &journal;
    GameObject* third = MakeObject("Third", {0, 0});
    AddBody(third, RigidbodyType2D::Kinematic);
    third->AddComponent<ContactRecorder>()->journal = &journal;

    GameObject* box = GameObject::Create("Box", first->transform);
    AddBox(box, {1, 1}, true);
    GameObject* target = MakeObject("Target", {30, 0});
    AddBox(target, {1, 1}, false);

    StepFixed(harness, 1);
    EXPECT_THAT(journal, IsEmpty());

    box->transform->SetParent(second->transform, false);  // unsimulated: out of the physics
    // Target now lies right on Box. If the collider still counted as First's, the next step would
    // write "First<-Target".
    target->transform->SetPosition(Vector2{0, 0});
    StepFixed(harness, 1);
    EXPECT_THAT(journal, IsEmpty());

    // Target stays put, so moving Box under Third, also at the origin, is what starts the contact.
    // The single entry rules out a report to either earlier parent.
    box->transform->SetParent(third->transform, false);
    StepFixed(harness, 1);
    EXPECT_THAT(journal, ElementsAre("Third<-Target"));
}

// The collider sits on Part, a child of Parent, a child of Root, with a trigger probe at
// the origin that it must come to touch through the change.
struct ShapeScene {
    GameObject* root;
    GameObject* parent;
    GameObject* part;
    engine::BoxCollider2D* box;
};

struct ShapeCase {
    const char* name;
    std::function<void(ShapeScene&)> change;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeChangeTest : public CachesTest, public ::testing::WithParamInterface<ShapeCase> {};

// Part starts at x = 3, so its unit box spans 2.5 to 3.5, while the probe spans -0.5 to 0.5 and
// the query circle reaches 0.45. A case passes when its change puts the box over the circle at
// once and the following step raises exactly one trigger enter on the probe.
TEST_P(ShapeChangeTest, BringsTheNewContactInTheNextStep) {
    GameObject* probe = MakeObject("Probe", {0, 0});
    AddBody(probe, RigidbodyType2D::Kinematic);
    AddBox(probe, {1, 1}, true);
    auto* seen = probe->AddComponent<ContactRecorder>();

    ShapeScene scene;
    scene.root = MakeObject("Root", {3, 0});
    scene.parent = GameObject::Create("Parent", scene.root->transform);
    scene.part = GameObject::Create("Part", scene.parent->transform);
    scene.box = AddBox(scene.part, {1, 1}, false);
    StepFixed(harness, 1);
    // Both checks are asserts because a box that already touched the probe would let the later
    // expectations pass without the change having any effect.
    ASSERT_THAT(seen->triggers, IsEmpty());
    ASSERT_THAT(engine::Physics2D::OverlapCircleAll({0, 0}, 0.45f, engine::Physics2D::AllLayers),
                Not(Contains(scene.box)));

    GetParam().change(scene);
    // A query looks at the collider where it is now, before any step.
    EXPECT_THAT(engine::Physics2D::OverlapCircleAll({0, 0}, 0.45f, engine::Physics2D::AllLayers), Contains(scene.box));
    StepFixed(harness, 1);
    EXPECT_THAT(seen->triggers, ElementsAre("Part"));
}

INSTANTIATE_TEST_SUITE_P(Changes, ShapeChangeTest,
                         ::testing::Values(ShapeCase{"RootMoved",
                                                     [](ShapeScene& s) {
                                                         // The box now spans 0 to 1. The collider is two
                                                         // levels below the object that moved, so the change
                                                         // has to reach it through Parent.
                                                         s.root->transform->SetPosition(Vector2{0.5f, 0});
                                                     }},
                                           ShapeCase{"ParentMoved",
                                                     [](ShapeScene& s) {
                                                         s.parent->transform->SetLocalPosition({-2.5f, 0, 0});
                                                     }},
                                           ShapeCase{"ParentTranslated",
                                                     [](ShapeScene& s) {
                                                         s.parent->transform->Translate({-2.8f, 0, 0});
                                                     }},
                                           ShapeCase{"ParentScaledUp",
                                                     [](ShapeScene& s) {
                                                         // The centre stays at x = 3 while the width grows
                                                         // from 1 to 6, so the left edge moves from 2.5 to 0,
                                                         // inside the circle.
                                                         s.parent->transform->SetLocalScale({6, 1, 1});
                                                     }},
                                           ShapeCase{"RootTurned",
                                                     [](ShapeScene& s) {
                                                         // The part stands off the root's centre; half a turn brings it
                                                         // over the probe.
                                                         s.root->transform->SetPosition(Vector2{1.5f, 0});
                                                         (void)s.box->WorldShape();
                                                         // Root at 1.5 plus this local 1.5 puts Part back at
                                                         // x = 3, clear of the probe. The WorldShape calls
                                                         // refill the cache after each move, so the turn is
                                                         // the one change it has not seen.
                                                         s.part->transform->SetLocalPosition({1.5f, 0, 0});
                                                         (void)s.box->WorldShape();
                                                         // Half a turn makes the offset of 1.5 into -1.5, so
                                                         // Part lands at 1.5 - 1.5 = 0. Root's position stays
                                                         // the same, so a cache that compared positions alone
                                                         // would miss this.
                                                         s.root->transform->SetEulerAngles({0, 0, 180});
                                                     }},
                                           ShapeCase{"ParentTurnedByQuaternion",
                                                     [](ShapeScene& s) {
                                                         s.root->transform->SetPosition(Vector2{1.5f, 0});
                                                         s.part->transform->SetLocalPosition({1.5f, 0, 0});
                                                         (void)s.box->WorldShape();
                                                         // Parent sits on Root's centre, so the sum is the
                                                         // same as in RootTurned, but the turn comes in one
                                                         // level lower and through the quaternion setter,
                                                         // which must make the shape stale too.
                                                         s.parent->transform->SetLocalRotation(
                                                             engine::Quaternion::Euler(0, 0, 180));
                                                     }},
                                           ShapeCase{"PartReparentedNearTheProbe",
                                                     [](ShapeScene& s) {
                                                         GameObject* near = MakeObject("Near", {0.2f, 0});
                                                         // With false, Part keeps its local position of zero
                                                         // and lands on Near at x = 0.2. Keeping its world
                                                         // position would leave it at 3, out of reach.
                                                         s.part->transform->SetParent(near->transform, false);
                                                     }},
                                           ShapeCase{"SizeEdited",
                                                     [](ShapeScene& s) {
                                                         // No transform changes here, so the shape must also
                                                         // notice the collider's own figures. A width of 6
                                                         // about x = 3 spans 0 to 6.
                                                         s.box->size = {6, 1};
                                                     }},
                                           ShapeCase{"OffsetEdited",
                                                     [](ShapeScene& s) {
                                                         s.box->offset = {-2.7f, 0};
                                                     }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CachesTest, CapsuleFollowsADirectionEdit) {
    GameObject* probe = MakeObject("Probe", {0, 0});
    AddBody(probe, RigidbodyType2D::Kinematic);
    AddBox(probe, {0.2f, 0.2f}, true);
    auto* seen = probe->AddComponent<ContactRecorder>();
    GameObject* holder = MakeObject("Capsule", {1.5f, 0});
    auto* capsule = holder->AddComponent<engine::CapsuleCollider2D>();
    // Upright, the capsule is 0.4 wide about x = 1.5 and spans 1.3 to 1.7, missing the probe's
    // -0.1 to 0.1.
    capsule->size = {0.4f, 3};

    StepFixed(harness, 1);
    EXPECT_THAT(seen->triggers, IsEmpty());
    // Lying down, it takes its radius from the height, 3 / 2 = 1.5, and the width of 0.4 is too
    // small to lengthen it. The circle spans x = 0 to 3 and reaches into the probe.
    capsule->direction = engine::CapsuleDirection2D::Horizontal;  // now a circle as wide as it is high
    StepFixed(harness, 1);
    EXPECT_THAT(seen->triggers, ElementsAre("Capsule"));
}

// A shape placed again after its root changed is the shape the transform gives, to the
// last bit, whether the root only moved or also turned or scaled.
struct RootChange {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

void PrintTo(const RootChange& c, std::ostream* os) { *os << c.name; }

class RootChangeTest : public CachesTest, public ::testing::WithParamInterface<RootChange> {};

TEST_P(RootChangeTest, BoxCornersMatchTheTransformBitForBit) {
    GameObject* root = MakeObject("Root", {0.1f, -0.3f});
    root->transform->SetLocalEulerAngles({0, 0, 33});
    root->transform->SetLocalScale({-1.7f, 0.9f, 1});
    GameObject* part = GameObject::Create("Part", root->transform);
    part->transform->SetLocalPosition({0.35f, 1.15f, 0});
    part->transform->SetLocalEulerAngles({0, 0, -12});
    engine::BoxCollider2D* box = AddBox(part, {0.7f, 1.3f}, false);
    box->offset = {0.05f, -0.45f};
    (void)box->WorldShape();

    const RootChange& change = GetParam();
    // All three setters run in each case, even where a value stays the same. "Moved", for
    // instance, repeats the starting 33 degrees and scale, so the position alone differs.
    root->transform->SetLocalPosition(change.position);
    root->transform->SetLocalEulerAngles(change.euler);
    root->transform->SetLocalScale(change.scale);
    const engine::Shape2D& shape = box->WorldShape();
    // Half of the 0.7 by 1.3 size, anticlockwise from the lower left, matching the order of
    // shape.points. Halving a float here just lowers its exponent, so 0.35f and 0.65f are exact
    // halves and add no rounding of their own.
    const Vector2 corners[] = {{-0.35f, -0.65f}, {0.35f, -0.65f}, {0.35f, 0.65f}, {-0.35f, 0.65f}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 world =
            part->transform->TransformPoint(Vector3(box->offset.x + corners[i].x, box->offset.y + corners[i].y, 0));
        // Comparing bits is stricter than EXPECT_FLOAT_EQ, which accepts values a few units in the
        // last place apart, and than ==, which takes 0 and -0 as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(shape.points[i].x), std::bit_cast<uint32_t>(world.x)) << "corner " << i;
        EXPECT_EQ(std::bit_cast<uint32_t>(shape.points[i].y), std::bit_cast<uint32_t>(world.y)) << "corner " << i;
    }
}

// Near 1234.567 neighbouring floats lie about 0.00012 apart, so sliding the old corners along by
// the root's movement would generally round differently from transforming them afresh.
INSTANTIATE_TEST_SUITE_P(
    Changes, RootChangeTest,
    ::testing::Values(RootChange{"Moved", {1234.567f, -0.7f, 0}, {0, 0, 33}, {-1.7f, 0.9f, 1}},
                      RootChange{"MovedAndTurned", {1234.567f, -0.7f, 0}, {0, 0, 71}, {-1.7f, 0.9f, 1}},
                      RootChange{"MovedAndScaled", {1234.567f, -0.7f, 0}, {0, 0, 33}, {2.3f, 0.9f, 1}},
                      RootChange{"TurnedInPlace", {0.1f, -0.3f, 0}, {0, 0, -140}, {-1.7f, 0.9f, 1}}),
    [](const auto& info) { return info.param.name; });

// The shapes' own transform maths must give Transform's answer to the last bit, zeros'
// signs included, whatever the rotation.
TEST(WorldPointTest, MatchesTheTransformBitForBit) {
    enginetest::EngineHarness harness;
    // Negating a float gives negative zero; a literal -0 would negate an int and give plain 0,
    // losing the case.
    const float zero = 0.0f;
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity is here because inf * 0 is NaN: a shortcut that leaves out a multiplication by zero
    // would give another result.
    const Vector3 locals[] = {{0, 0, 0},        {-zero, 0, 0},      {0, -zero, 0}, {0, 0, -zero}, {-zero, -zero, -zero},
                              {0.5f, -0.5f, 0}, {-1.25f, 0, -zero}, {3, 4, 5},     {inf, 0, 0},   {1e-30f, -1e30f, 0}};
    struct Place {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // Seven places, used for both parent and child, make 49 nestings, each tried with the ten
    // points. Among them are unturned places, turns about one axis, a tilt about all three,
    // mirroring scales and a negative-zero scale.
    const Place places[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},   {{-zero, 0, -zero}, {0, 0, 0}, {1, 1, 1}},
                            {{2, -1, 0}, {0, 0, 0}, {-1, 1, 1}}, {{0, 0, 0}, {0, 0, 0}, {-zero, 2, 1}},
                            {{1, 1, 0}, {0, 0, 90}, {1, 1, 1}},  {{0.3f, 0, 0}, {0, 180, 0}, {1, -2, 1}},
                            {{0, 0, 0}, {10, 20, 30}, {1, 1, 1}}};
    // As text of the raw bits, 0 ("0") and -0 ("2147483648") differ, and two NaNs with the same
    // bits match; == on floats would say the opposite in both cases.
    auto bits = [](Vector3 v) {
        return std::to_string(std::bit_cast<uint32_t>(v.x)) + "," + std::to_string(std::bit_cast<uint32_t>(v.y)) + "," +
               std::to_string(std::bit_cast<uint32_t>(v.z));
    };
    GameObject* top = GameObject::Create("Top");
    GameObject* child = GameObject::Create("Child", top->transform);
    for (const Place& outer : places) {
        top->transform->SetLocalPosition(outer.position);
        top->transform->SetLocalEulerAngles(outer.euler);
        top->transform->SetLocalScale(outer.scale);
        for (const Place& inner : places) {
            child->transform->SetLocalPosition(inner.position);
            child->transform->SetLocalEulerAngles(inner.euler);
            child->transform->SetLocalScale(inner.scale);
            for (const Vector3& local : locals) {
                EXPECT_EQ(bits(engine::WorldPoint(*top->transform, local)),
                          bits(top->transform->TransformPoint(local)));
                // On Top a point passes through one transform and on Child through two, so a
                // zero's sign lost between levels shows up here.
                EXPECT_EQ(bits(engine::WorldPoint(*child->transform, local)),
                          bits(child->transform->TransformPoint(local)));
                // The child's world rotation combines both levels, so Rotate is also tried with
                // composed quaternions.
                const engine::Quaternion turn = child->transform->rotation();
                EXPECT_EQ(bits(engine::Rotate(turn, local)), bits(turn * local));
            }
        }
    }
}

}  // namespace
}  // namespace physicstest
