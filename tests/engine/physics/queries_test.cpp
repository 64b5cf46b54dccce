/*
 * Checks the overlap queries of Physics2D against a small fixed scene: which colliders a circle, a
 * box or a point finds, and in what order. The fixture builds the same four objects anew for each
 * test, and the queries run straight after the setup with no physics step between, so they have to
 * see the scene as it stands. Hits are turned into object names before they are compared. The
 * order in which objects are created is part of the expected results, because a single-hit query
 * gives the oldest match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {
namespace {

using engine::LayerMask;
using engine::Physics2D;
using engine::RigidbodyType2D;
using engine::Vector2;

std::vector<std::string> Names(const std::vector<engine::Collider2D*>& hits) {
    std::vector<std::string> names;
    for (engine::Collider2D* hit : hits) names.push_back(hit->gameObject->name);
    return names;
}

// A null hit becomes "none", so a query that finds nothing fits in the same tables of expected
// names as one that hits.
std::string NameOf(engine::Collider2D* hit) { return hit ? hit->gameObject->name : "none"; }

// The computer fighter's danger check: the player stands close, two shots are in
// flight, only one of them near.
class QueriesTest : public ::testing::Test {
protected:
    // Keep this creation order, since the expected names depend on it. For the shots it runs
    // against distance: the boxes are 0.4 wide and span x 5.8 to 6.2, 1.8 to 2.2 and 1.3 to 1.7,
    // so the nearest is the youngest and a query sorting by distance would fail.
    void SetUp() override {
        NameFightLayers();
        engine::GameObject* player = MakeObject("Player", {0.5f, 0}, "Player");
        AddBody(player, RigidbodyType2D::Kinematic);
        player->AddComponent<engine::CapsuleCollider2D>()->size = {0.8f, 2};
        engine::GameObject* far = MakeObject("FarShot", {6, 0}, "Shoot");
        AddBox(far, {0.4f, 0.4f}, true);
        engine::GameObject* near = MakeObject("OfPlayer", {2, 0}, "Shoot");
        AddBox(near, {0.4f, 0.4f}, true);
        engine::GameObject* nearer = MakeObject("OfPlayerToo", {1.5f, 0}, "Shoot");
        AddBox(nearer, {0.4f, 0.4f}, true);
    }
    enginetest::EngineHarness harness;
};

struct MaskCase {
    const char* name;
    std::vector<std::string> layers;
    const char* first;
};

class OverlapCircleMaskTest : public QueriesTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(OverlapCircleMaskTest, FirstHitIsTheOldestColliderOnTheMaskedLayers) {
    int mask = 0;
    // Each layer number becomes one bit, so a mask of two layers lets through colliders on either.
    for (const auto& layer : GetParam().layers) mask |= 1 << LayerMask::NameToLayer(layer);
    // The circle reaches x = 2 and so touches OfPlayer, which starts at 1.8. FarShot is older but
    // starts at 5.8, out of reach.
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0, 0}, 2, mask)), GetParam().first);
}

// "OfPlayer" is older than "OfPlayerToo" though farther away: first means oldest.
INSTANTIATE_TEST_SUITE_P(Masks, OverlapCircleMaskTest,
                         ::testing::Values(MaskCase{"Shoot", {"Shoot"}, "OfPlayer"},
                                           MaskCase{"Player", {"Player"}, "Player"},
                                           MaskCase{"PlayerAndShoot", {"Player", "Shoot"}, "Player"},
                                           MaskCase{"NothingOnEnemy", {"Enemy"}, "none"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(QueriesTest, AnyHitWithinReachOnly) {
    const int shoot = LayerMask::GetMask({"Shoot"});
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.2f, shoot), nullptr);  // the nearer shot starts at 1.3
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0, 0}, 1.31f, shoot)), "OfPlayerToo");
    // The circle's lowest point is y = 0, below the far shot's top at 0.2.
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({6, 3}, 3, shoot)), "FarShot");
}

TEST_F(QueriesTest, OverlapCircleAllListsEveryHitInCreationOrder) {
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 10, Physics2D::AllLayers)),
              (std::vector<std::string>{"Player", "FarShot", "OfPlayer", "OfPlayerToo"}));
    // Radius 2 drops FarShot, and the mask drops the player, whose capsule the circle also
    // overlaps.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2, LayerMask::GetMask({"Shoot"}))),
              (std::vector<std::string>{"OfPlayer", "OfPlayerToo"}));
}

TEST_F(QueriesTest, CollidersOutOfPlayAreNotFound) {
    // Four different ways out of play, one per object: collider disabled, object inactive, object
    // destroyed, body not simulated. No frame is stepped before the query, so each has to count at
    // once.
    engine::GameObject::Find("FarShot")->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    engine::GameObject::Find("OfPlayer")->SetActive(false);
    engine::Destroy(engine::GameObject::Find("OfPlayerToo"));
    engine::GameObject::Find("Player")->GetComponent<engine::Rigidbody2D>()->simulated = false;
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 10, Physics2D::AllLayers).empty());
}

TEST_F(QueriesTest, DefaultMaskLeavesOutIgnoreRaycast) {
    engine::GameObject* hidden = MakeObject("Hidden", {20, 0}, "Ignore Raycast");
    hidden->AddComponent<engine::CircleCollider2D>();
    // Nothing else in the scene lies near x = 20, so the null comes from the default mask and not
    // from a lack of reach.
    EXPECT_EQ(Physics2D::OverlapCircle({20, 0}, 1), nullptr);
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({20, 0}, 1, Physics2D::AllLayers)), "Hidden");
}

struct PointCase {
    const char* name;
    Vector2 point;
    const char* hit;
};

class OverlapPointTest : public QueriesTest, public ::testing::WithParamInterface<PointCase> {};

// The player's capsule is 0.8 wide and 2 tall around (0.5, 0): its ends are round.
TEST_P(OverlapPointTest, FollowsTheTrueShapeNotItsBounds) {
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint(GetParam().point, Physics2D::AllLayers)), GetParam().hit);
}

// The capsule's upper end is a half circle of radius 0.4 around (0.5, 0.6). The corner point is
// 0.38 across and 0.35 up from there, about 0.52 away, so it lies outside the shape though inside
// its bounds.
INSTANTIATE_TEST_SUITE_P(Points, OverlapPointTest,
                         ::testing::Values(PointCase{"Middle", {0.5f, 0}, "Player"},
                                           PointCase{"TopOfRoundEnd", {0.5f, 0.99f}, "Player"},
                                           PointCase{"CornerOfBounds", {0.88f, 0.95f}, "none"},
                                           PointCase{"InsideShot", {2.1f, -0.1f}, "OfPlayer"},
                                           PointCase{"BesideShot", {2.3f, 0}, "none"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(QueriesTest, OverlapBoxIsTurnedByItsAngle) {
    const int shoot = LayerMask::GetMask({"Shoot"});
    // A thin box along y through x = 4 misses the shots at 2 and 6; turned by 90 degrees
    // it lies along x and reaches both sides.
    EXPECT_EQ(Physics2D::OverlapBox({4, 0}, {0.2f, 6}, 0, shoot), nullptr);
    // Turned, the box spans x 1 to 7 and overlaps all three shots; FarShot is returned as the
    // oldest of them.
    EXPECT_EQ(NameOf(Physics2D::OverlapBox({4, 0}, {0.2f, 6}, 90, shoot)), "FarShot");
}

}  // namespace
}  // namespace physicstest
