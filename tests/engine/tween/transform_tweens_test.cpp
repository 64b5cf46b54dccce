/*
 * Runs the transform shortcuts on a small parent and child hierarchy and compares the final
 * positions and scales exactly. Each test places the objects, starts one or more tweens and steps
 * the harness past their end, sometimes stopping on the way to look at or disturb the transform.
 * The parent is moved away from the origin where world and local space must be told apart.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineHarness.h"

using engine::Ease;
using engine::GameObject;
using engine::Vector3;

namespace {

// Members are built in declaration order: the harness has to exist before the objects are created,
// and root before child, which takes its transform as parent.
struct TransformTweens : ::testing::Test {
    enginetest::EngineHarness harness;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform);
};

TEST_F(TransformTweens, MoveReachesTheWorldPositionThroughALinearPath) {
    root->transform->SetPosition({10, 0, 0});
    child->transform->SetLocalPosition({1, 1, 0});
    // The child starts at world (11, 1, 0), so half way its y is 1 + (5 - 1) / 2 = 3.
    engine::DOMove(child->transform, {11, 5, 0}, 0.5f).SetEase(Ease::Linear);

    harness.Step(15);
    EXPECT_FLOAT_EQ(child->transform->position().y, 3.0f);
    harness.Step(15);
    EXPECT_EQ(child->transform->position(), (Vector3{11, 5, 0}));
    EXPECT_EQ(child->transform->localPosition(), (Vector3{1, 5, 0}));
}

TEST_F(TransformTweens, MoveByIsRelativeToWhereTheTransformIsWhenTheTweenStarts) {
    child->transform->SetPosition({1, 0, 0});
    engine::DOMoveBy(child->transform, {0, 3, 0}, 0.2f).SetDelay(0.1f);
    // Three frames are 0.05 s, still inside the 0.1 s delay. The offset must therefore be added to
    // the x of 2 set next, not to the 1 from the call.
    harness.Step(3);
    child->transform->SetPosition({2, 0, 0});

    harness.Step(30);
    EXPECT_EQ(child->transform->position(), (Vector3{2, 3, 0}));
}

TEST_F(TransformTweens, AxisMovesLeaveTheOtherAxesToOtherMovers) {
    child->transform->SetPosition({0, 0, 0});
    // The y move ends after 15 frames while x runs for 30, so a mover that wrote all three axes
    // would disturb the other one.
    engine::DOMoveX(child->transform, 4, 0.5f);
    engine::DOMoveY(child->transform, -2, 0.25f);

    harness.Step(30);
    EXPECT_EQ(child->transform->position(), (Vector3{4, -2, 0}));
}

TEST_F(TransformTweens, LocalMoveAndScale) {
    root->transform->SetPosition({10, 10, 0});
    engine::DOLocalMove(child->transform, {0, 1, 0}, 0.5f);
    engine::DOScale(child->transform, 1.2f, 0.5f);
    engine::DOScale(root->transform, {2, 3, 1}, 0.5f);

    harness.Step(30);
    EXPECT_EQ(child->transform->localPosition(), (Vector3{0, 1, 0}));
    EXPECT_EQ(child->transform->localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(root->transform->localScale(), (Vector3{2, 3, 1}));
}

TEST_F(TransformTweens, NullTransformLogsAnErrorAndGivesAnInactiveHandle) {
    enginetest::LogCapture log;
    // Chaining a setter onto the inactive handle must be harmless too, as callers do it without
    // checking.
    auto tween = engine::DOMove(nullptr, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains("error: DOMove: no target to tween"));
    harness.Step(40);
}

}  // namespace
