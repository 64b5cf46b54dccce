/*
 * Pins down how tweens measure time: scaled against unscaled, delays, pauses, the default ease,
 * and the moments at which completion, chaining and engine reset take effect. A harness frame is a
 * sixtieth of a second, so 30 steps make 0.5 s. Many tests stop one frame short of the expected
 * end, check that nothing has completed, then take the last step, which catches a tween that is a
 * frame early as well as one that is late.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"
#include "tests/support/EngineHarness.h"

using engine::Ease;
using engine::Time;
using tweentest::Completions;
using tweentest::RecordedFloat;

namespace {

TEST(TweenTime, UnscaledTweenFinishesAtTimeScaleZeroWhileScaledOneStandsStill) {
    enginetest::EngineHarness harness;
    Time::SetTimeScale(0);
    RecordedFloat scaled{0}, unscaled{0};
    Completions scaledDone, unscaledDone;
    auto standing = scaled.TweenTo(1, 0.5f).OnComplete(scaledDone.Callback());
    unscaled.TweenTo(1, 0.5f).SetUpdate(true).OnComplete(unscaledDone.Callback());

    harness.Step(30);
    EXPECT_EQ(unscaled.value, 1.0f);
    EXPECT_EQ(unscaledDone.count, 1);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(scaledDone.count, 0);
    EXPECT_TRUE(standing.IsActive());

    // The scaled tween picks up where it stood; time passed at scale 0 does not count.
    Time::SetTimeScale(1);
    // 29 frames are 483333 us, just short of 0.5 s. Had any of the 30 frames at scale 0 been
    // counted, the tween would have ended by now.
    harness.Step(29);
    EXPECT_EQ(scaledDone.count, 0);
    harness.Step();
    EXPECT_EQ(scaled.value, 1.0f);
    EXPECT_EQ(scaledDone.count, 1);
}

TEST(TweenTime, SlowMotionStretchesAScaledTween) {
    enginetest::EngineHarness harness;
    // At half speed 0.5 s of scaled time needs 1 s of real time, which is 60 frames.
    Time::SetTimeScale(0.5f);
    RecordedFloat value{0};
    Completions done;
    value.TweenTo(1, 0.5f).OnComplete(done.Callback());

    harness.Step(59);
    EXPECT_EQ(done.count, 0);
    harness.Step();
    EXPECT_EQ(done.count, 1);
}

TEST(TweenTime, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    enginetest::EngineHarness harness;
    RecordedFloat value{0};
    Completions done;
    value.TweenTo(10, 0.2f).SetEase(Ease::Linear).SetDelay(0.3f).OnComplete(done.Callback());

    harness.Step(6);
    value.value = 4;  // moved by someone else during the delay
    // 17 frames in total are about 0.283 s, within the 0.3 s delay, so the setter must not have
    // been called at all.
    harness.Step(11);
    EXPECT_TRUE(value.written.empty());

    // At 0.35 s the tween is a quarter through: 4 + (10 - 4) / 4.
    harness.Step(4);
    EXPECT_FLOAT_EQ(value.value, 5.5f);
    // 29 frames in total; the 30th reaches 0.3 s of delay plus 0.2 s of tween.
    harness.Step(8);
    EXPECT_EQ(done.count, 0);
    harness.Step();
    EXPECT_EQ(value.value, 10.0f);
    EXPECT_EQ(done.count, 1);
}

TEST(TweenTime, DefaultEaseIsOutQuad) {
    enginetest::EngineHarness harness;
    RecordedFloat value{0};
    value.TweenTo(8, 1.0f);

    harness.Step(30);
    EXPECT_FLOAT_EQ(value.value, 6.0f);  // 8 * (1 - 0.5^2)
}

TEST(TweenTime, PausedTweenHoldsAndResumesWithoutCountingThePause) {
    enginetest::EngineHarness harness;
    RecordedFloat value{0};
    Completions done;
    auto tween = value.TweenTo(1, 0.5f).SetEase(Ease::Linear).OnComplete(done.Callback());

    harness.Step(15);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    const float held = value.value;
    // The pause lasts 60 frames, far longer than the 15 the tween still needs, so counting any of
    // it would complete the tween before the 15th frame after Play.
    harness.Step(60);
    EXPECT_EQ(value.value, held);

    tween.Play();
    harness.Step(14);
    EXPECT_EQ(done.count, 0);
    harness.Step();
    EXPECT_EQ(done.count, 1);
}

TEST(TweenTime, CompleteJumpsToTheEndOnceAndAKillNeverCompletes) {
    enginetest::EngineHarness harness;
    RecordedFloat value{0}, killedValue{0};
    Completions done, killedDone;
    auto tween = value.TweenTo(5, 1.0f).SetLoops(3, engine::LoopType::Yoyo).OnComplete(done.Callback());
    auto killed = killedValue.TweenTo(5, 1.0f).OnComplete(killedDone.Callback());

    harness.Step(10);
    tween.Complete();
    // The second call finds an ended tween and must not run the completion again.
    tween.Complete();
    killed.Kill();
    EXPECT_EQ(value.value, 5.0f);  // the third yoyo loop ends on the end value
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(tween.IsActive());

    harness.Step(120);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(killedDone.count, 0);
    // Killed after 10 of 60 frames, the value stays where it was, short of its end.
    EXPECT_LT(killedValue.value, 5.0f);
}

TEST(TweenTime, ACompletionCanChainTheNextTween) {
    enginetest::EngineHarness harness;
    RecordedFloat scale{1};
    Completions back;
    // The pulse of a counter icon: up to 1.2, then back to 1.
    scale.TweenTo(1.2f, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        // The new tween is started from within the completion of the old one, on the same value.
        // It reads its start value from what the first has just written, so the end must be stored
        // before the callback runs.
        scale.TweenTo(1.0f, 0.1f).SetEase(Ease::Linear).OnComplete(back.Callback());
    });

    harness.Step(12);
    // Still exactly 1.2: the chained tween has not advanced in the frame that started it. It then
    // takes its own full 6 frames, 5 + 1 below.
    EXPECT_EQ(scale.value, 1.2f);
    harness.Step(5);
    EXPECT_EQ(back.count, 0);
    harness.Step();
    EXPECT_EQ(scale.value, 1.0f);
    EXPECT_EQ(back.count, 1);
}

TEST(TweenTime, FromShowsTheGivenValueAtOnceAndEndsOnTheCurrentOne) {
    enginetest::EngineHarness harness;
    RecordedFloat alpha{1};
    // From swaps the two ends: the given 0 becomes the start and the current 1 the end. The 0 is
    // written during the call, before any frame, so the old value is never shown for a frame.
    alpha.TweenTo(0, 0.5f).From();
    EXPECT_EQ(alpha.value, 0.0f);

    harness.Step(30);
    EXPECT_EQ(alpha.value, 1.0f);
}

TEST(TweenTime, EngineResetEndsEveryTween) {
    // Value and handle live outside the inner scope because the tween's setter points at the value
    // and the handle is questioned after the first harness is gone.
    RecordedFloat value{0};
    engine::Tween tween;
    {
        enginetest::EngineHarness harness;
        tween = value.TweenTo(1, 1.0f);
        harness.Step(3);
    }
    EXPECT_FALSE(tween.IsActive());
    // A second harness runs frames again, which would drive a tween that had survived the first
    // one.
    enginetest::EngineHarness next;
    value.written.clear();
    next.Step(10);
    EXPECT_TRUE(value.written.empty());
}

}  // namespace
