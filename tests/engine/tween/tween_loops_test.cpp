#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"
#include "tests/support/EngineHarness.h"

using engine::Ease;
using engine::LoopType;
using tweentest::Completions;
using tweentest::RecordedFloat;

namespace {

// 3.1 and -2.7 are ends that a naive start + (end - start) * t misses by a rounding
// step in both directions, so a loop end that is only close shows here.
constexpr float kStart = 3.1f;
constexpr float kEnd = -2.7f;

// 0.11 s loops do not fall on 60 fps frame ends: loop ends at 110000, 220000 and 330000 us
// are crossed by frames 7 (116666 us), 14 (233333 us) and 20 (333333 us).
constexpr float kLoop = 0.11f;

float Linear(float from, float to, float progress) { return from * (1 - progress) + to * progress; }

float Progress(double overshootMicros) { return static_cast<float>(overshootMicros / 110000.0); }

TEST(TweenLoops, YoyoPassesExactEndsAtEachLoopBoundaryAndCompletesOnce) {
    enginetest::EngineHarness harness;
    RecordedFloat value{kStart};
    Completions done;
    auto tween =
        value.TweenTo(kEnd, kLoop).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete(done.Callback());

    harness.Step(6);
    for (float v : value.written) EXPECT_NE(v, kEnd);

    // Frame 7 crosses the end of loop 1: the exact end, then 6666 us back into loop 2.
    value.written.clear();
    harness.Step();
    ASSERT_EQ(value.written.size(), 2u);
    EXPECT_EQ(value.written[0], kEnd);
    EXPECT_FLOAT_EQ(value.written[1], Linear(kStart, kEnd, 1 - Progress(6666)));

    // Frame 14 crosses the end of loop 2: exactly the start, then 13333 us into loop 3.
    harness.Step(6);
    value.written.clear();
    harness.Step();
    ASSERT_EQ(value.written.size(), 2u);
    EXPECT_EQ(value.written[0], kStart);
    EXPECT_FLOAT_EQ(value.written[1], Linear(kStart, kEnd, Progress(13333)));

    harness.Step(5);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(done.count, 0);

    // Frame 20 passes the end of loop 3: the tween stops exactly on its end.
    value.written.clear();
    harness.Step();
    ASSERT_EQ(value.written.size(), 1u);
    EXPECT_EQ(value.written[0], kEnd);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(tween.IsActive());

    value.written.clear();
    harness.Step(30);
    EXPECT_TRUE(value.written.empty());
    EXPECT_EQ(done.count, 1);
}

TEST(TweenLoops, RestartJumpsBackToTheStartAndCarriesTheOvershoot) {
    enginetest::EngineHarness harness;
    RecordedFloat value{kStart};
    Completions done;
    value.TweenTo(kEnd, kLoop).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart).OnComplete(done.Callback());

    harness.Step(6);
    value.written.clear();
    harness.Step();
    ASSERT_EQ(value.written.size(), 2u);
    EXPECT_EQ(value.written[0], kEnd);
    // The second loop runs forward again from the start.
    EXPECT_FLOAT_EQ(value.written[1], Linear(kStart, kEnd, Progress(6666)));

    harness.Step(6);
    EXPECT_EQ(done.count, 0);
    harness.Step();
    EXPECT_EQ(value.value, kEnd);
    EXPECT_EQ(done.count, 1);
}

TEST(TweenLoops, LoopsShorterThanAFramePassEveryBoundaryInOrder) {
    enginetest::EngineHarness harness;
    RecordedFloat value{0};
    Completions done;
    // 5 ms loops: the first frame (16666 us) passes three loop ends.
    value.TweenTo(1, 0.005f).SetLoops(4, LoopType::Yoyo).OnComplete(done.Callback());

    harness.Step();
    ASSERT_GE(value.written.size(), 4u);
    EXPECT_EQ(value.written[0], 1.0f);
    EXPECT_EQ(value.written[1], 0.0f);
    EXPECT_EQ(value.written[2], 1.0f);
    EXPECT_EQ(done.count, 0);

    harness.Step();
    EXPECT_EQ(value.value, 0.0f);
    EXPECT_EQ(done.count, 1);
}

TEST(TweenLoops, InfiniteLoopsRunUntilKilledAndCannotBeCompleted) {
    enginetest::EngineHarness harness;
    RecordedFloat value{0};
    Completions done;
    auto tween = value.TweenTo(1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete(done.Callback());

    harness.Step(600);
    EXPECT_TRUE(tween.IsActive());
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());

    tween.Kill();
    const float stoppedAt = value.value;
    harness.Step(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value.value, stoppedAt);
    EXPECT_EQ(done.count, 0);
}

}  // namespace
