/*
 * Checks the geometry under the colliders in two layers. Shape2D::Gap is tested on bare shapes,
 * with no scene. Colliders are then tested on real objects, to see how offset, scale and rotation
 * carry over into their bounds and into point queries. Bounds are read right after a transform or
 * size changes, with no step between, so they have to follow the current values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Shape2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {
namespace {

using engine::Shape2D;
using engine::Vector2;
using engine::Vector3;

struct GapCase {
    const char* name;
    Shape2D a, b;
    float gap;
};

class ShapeGapTest : public ::testing::TestWithParam<GapCase> {};

// The gap is signed, and both argument orders are tried because the answer must not depend on
// which shape comes first.
TEST_P(ShapeGapTest, DistanceBetweenSurfaces) {
    const GapCase& c = GetParam();
    EXPECT_NEAR(Shape2D::Gap(c.a, c.b), c.gap, 1e-5f);
    EXPECT_NEAR(Shape2D::Gap(c.b, c.a), c.gap, 1e-5f);
}

// Its sides are 2 long, so it reaches 1 from the origin in each direction: faces at -1 and 1,
// corners such as (1, 1).
const Shape2D kUnitBox = Shape2D::Box({0, 0}, {2, 2}, 0);

// The expected gaps equal the distance between the cores (a circle's centre, a capsule's segment,
// a whole box) less the radii. CircleOffBoxCorner: from (1, 1) to (4, 5) is 5, less radius 1 gives
// 4. Where cores overlap their distance is 0, so a circle inside the box gives minus its radius,
// and two boxes, having no radius, give 0 and not a depth. The box turned by 45 degrees puts its
// corner at 3 - 1.414, which is 2 - 1.414 from the face at 1.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeGapTest,
    ::testing::Values(
        GapCase{"CirclesApart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({3, 4}, 1), 3},
        GapCase{"CirclesOverlapping", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({1, 0}, 1), -1},
        GapCase{"CircleOffBoxCorner", kUnitBox, Shape2D::Circle({4, 5}, 1), 4},
        GapCase{"CircleInsideBox", kUnitBox, Shape2D::Circle({0.2f, 0.1f}, 0.1f), -0.1f},
        GapCase{"BoxInsideBox", kUnitBox, Shape2D::Box({0, 0}, {0.5f, 0.5f}, 30), 0},
        GapCase{"BoxesFaceToFace", kUnitBox, Shape2D::Box({3, 0.5f}, {2, 2}, 0), 1},
        GapCase{"TurnedBoxCornerToFace", kUnitBox, Shape2D::Box({3, 0}, {2, 2}, 45), 2 - 1.41421356f},
        GapCase{"CapsuleAcrossBox", kUnitBox, Shape2D::Capsule({-3, 0}, {3, 0}, 0.1f), -0.1f},
        GapCase{"CapsuleBesideCapsule", Shape2D::Capsule({0, -1}, {0, 1}, 0.5f),
                Shape2D::Capsule({2, -1}, {2, 1}, 0.5f), 1},
        GapCase{"CapsuleEndOverCircle", Shape2D::Capsule({0, -1}, {0, 1}, 0.5f), Shape2D::Circle({0, 3}, 0.5f), 1},
        GapCase{"CollinearSegmentsApart", Shape2D::Capsule({0, 0}, {1, 0}, 0), Shape2D::Capsule({2, 0}, {3, 0}, 0), 1}),
    [](const auto& info) { return info.param.name; });

// A collider's centre in x for a given offset and scale: a fighter that turns round
// with a negative x scale carries its hit box to its other side.
struct MirrorCase {
    const char* name;
    float scaleX;
    float parentScaleX;
    float centerX;
};

class MirroredOffsetTest : public ::testing::TestWithParam<MirrorCase> {
protected:
    enginetest::EngineHarness harness;
};

// The centre lands at 10 + parentScaleX * scaleX * 1.5. With scales 1 and -2 that is 10 - 3 = 7,
// and two negative scales cancel out to 11.5.
TEST_P(MirroredOffsetTest, NegativeScaleMirrorsTheOffsetOfEveryShape) {
    const MirrorCase& c = GetParam();
    engine::GameObject* fighter = MakeObject("Fighter", {10, 0});
    fighter->transform->SetLocalScale({c.parentScaleX, 1, 1});
    engine::GameObject* part = engine::GameObject::Create("Part", fighter->transform);
    part->transform->SetLocalScale({c.scaleX, 1, 1});
    auto* box = part->AddComponent<engine::BoxCollider2D>();
    box->offset = {1.5f, 0.25f};
    auto* circle = part->AddComponent<engine::CircleCollider2D>();
    circle->offset = {1.5f, 0.25f};
    auto* capsule = part->AddComponent<engine::CapsuleCollider2D>();
    capsule->offset = {1.5f, 0.25f};

    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (engine::Collider2D* collider :
         {static_cast<engine::Collider2D*>(box), static_cast<engine::Collider2D*>(circle),
          static_cast<engine::Collider2D*>(capsule)}) {
        EXPECT_NEAR(collider->bounds().center.x, c.centerX, 1e-5f);
        EXPECT_NEAR(collider->bounds().center.y, 0.25f, 1e-5f);
    }
    // All three shapes cover this point; the box is returned because it was added first.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({c.centerX, 0.25f}, engine::Physics2D::AllLayers), box);
    // 20 - centerX is the same point mirrored about the fighter's x of 10, where an offset with
    // the wrong sign would have put the shapes.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({20 - c.centerX, 0.25f}, engine::Physics2D::AllLayers), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, MirroredOffsetTest,
                         ::testing::Values(MirrorCase{"FacingRight", 1, 1, 11.5f},
                                           MirrorCase{"OwnScaleMirrored", -1, 1, 8.5f},
                                           MirrorCase{"ParentScaleMirrored", 1, -1, 8.5f},
                                           MirrorCase{"BothMirrored", -1, -1, 11.5f},
                                           MirrorCase{"MirroredAndDoubled", -2, 1, 7}),
                         [](const auto& info) { return info.param.name; });

TEST(ColliderShapeTest, ScaleGrowsSizesAndRotationTurnsBoxesAndCapsules) {
    enginetest::EngineHarness harness;
    engine::GameObject* object = MakeObject("Object", {0, 0});
    object->transform->SetLocalScale({2, 3, 1});
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size = {2, 1};
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.5f;
    auto* capsule = object->AddComponent<engine::CapsuleCollider2D>();
    capsule->size = {0.5f, 1};
    capsule->direction = engine::CapsuleDirection2D::Horizontal;

    EXPECT_NEAR(box->bounds().size.x, 4, 1e-5f);
    EXPECT_NEAR(box->bounds().size.y, 3, 1e-5f);
    EXPECT_NEAR(circle->bounds().size.x, 3, 1e-5f);  // round: the larger scale
    EXPECT_NEAR(circle->bounds().size.y, 3, 1e-5f);
    // 1 long and 3 thick after scaling: no longer than thick, so a circle 3 across.
    EXPECT_NEAR(capsule->bounds().size.x, 3, 1e-5f);
    EXPECT_NEAR(capsule->bounds().size.y, 3, 1e-5f);

    // Back to scale 1, so that what follows shows the rotation alone: the 2 by 1 box becomes 1 by
    // 2.
    object->transform->SetLocalScale({1, 1, 1});
    object->transform->SetEulerAngles({0, 0, 90});
    EXPECT_NEAR(box->bounds().size.x, 1, 1e-5f);
    EXPECT_NEAR(box->bounds().size.y, 2, 1e-5f);
    // The capsule has to be longer than it is thick here. With its earlier size, 0.5 long and 1
    // thick, it would count as a circle and turning it would change nothing.
    capsule->size = {2, 0.5f};
    EXPECT_NEAR(capsule->bounds().size.x, 0.5f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().size.y, 2, 1e-5f);
}

}  // namespace
}  // namespace physicstest
