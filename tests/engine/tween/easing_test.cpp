/*
 * Checks the easing curves twice: directly, as functions from progress to value, and through a
 * running tween. One table holds each curve with a sample point and its closed-form value there,
 * and both the shape test and the landing test walk it, so a curve added to the table is covered
 * by both. Exact comparison is kept for the ends, while points inside a curve allow a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"
#include "tests/support/EngineHarness.h"

using engine::Ease;
using engine::Easing;

namespace {

struct Curve {
    Ease ease;
    const char* name;
    float at;        // a progress inside the curve
    float expected;  // the curve's value there
};

// Values from each curve's closed form; the overshooting ones are sampled where they
// leave 0..1.
const std::vector<Curve> kCurves = {
    {Ease::Linear, "Linear", 0.3f, 0.3f},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.75f, 0.9375f},
    {Ease::InSine, "InSine", 0.5f, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
    {Ease::InCirc, "InCirc", 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::InBack, "InBack", 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
    {Ease::OutBack, "OutBack", 0.5f, 1.0f - 2.70158f * 0.125f + 1.70158f * 0.25f},
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},
    {Ease::OutElastic, "OutElastic", 0.1f, 1.0f + 0.5f * std::sin(0.25f * 2.0f * 3.14159265f / 3.0f)},
};

TEST(Easing, EveryCurveStartsAtExactlyZeroEndsAtExactlyOneAndFollowsItsShape) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        // The ends are compared without tolerance, because a sine or power formula worked out in
        // float can miss 0 or 1 by a rounding step.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.at), c.expected, 1e-5f);
        // Progress outside 0..1 is held at the ends.
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f);
    }
}

TEST(Easing, OvershootingCurvesLeaveTheRange) {
    // InBack at 0.3 is 2.70158 * 0.027 - 1.70158 * 0.09, about -0.08; OutBack at 0.7 mirrors it at
    // about 1.08.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Easing, ATweenWithAnyCurveLandsExactlyOnItsEnd) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        enginetest::EngineHarness harness;
        tweentest::RecordedFloat value{3.1f};
        value.TweenTo(-2.7f, 0.25f).SetEase(c.ease);
        // 15 frames at 60 fps make exactly 0.25 s, so the frame that ends the tween must write the
        // end itself.
        harness.Step(15);
        EXPECT_EQ(value.value, -2.7f);
    }
}

}  // namespace
