#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"
#include "tests/support/EngineHarness.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using tweentest::Completions;
using tweentest::RecordedFloat;

namespace {

// Ended tweens give their cores back, and the next tweens take them: whatever the old
// handle is asked afterwards must not reach the tweens that now run in those cores.
TEST(TweenPool, AHandleKeptPastItsTweensEndTouchesNoLaterTween) {
    enginetest::EngineHarness harness;
    RecordedFloat first{0};
    int firstDone = 0;
    auto token = std::make_shared<int>(0);
    Tween old = first.TweenTo(1, 0.1f).SetId(3).OnComplete([&firstDone, token] { ++firstDone; });
    harness.Step(10);
    ASSERT_EQ(firstDone, 1);
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(token.use_count(), 1) << "an ended tween lets go of its completion";

    std::vector<RecordedFloat> later(4);
    Completions laterDone;
    std::vector<Tween> handles;
    for (auto& value : later) handles.push_back(value.TweenTo(1, 0.5f).OnComplete(laterDone.Callback()));

    old.Pause();
    old.SetId(9);
    old.OnComplete([&firstDone] { firstDone += 100; });
    old.Complete();
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(Tweens::Kill(9), 0);
    for (const Tween& handle : handles) EXPECT_TRUE(handle.IsPlaying());
    EXPECT_EQ(laterDone.count, 0);

    harness.Step(40);
    EXPECT_EQ(laterDone.count, 4);
    for (const auto& value : later) EXPECT_EQ(value.value, 1.0f);
    EXPECT_EQ(firstDone, 1) << "the first completion ran once, and the old handle set none";
}

// A core that ran an eased, delayed, looping, unscaled tween with an id comes back as a
// plain one: out-quad ease, no delay, one loop, scaled time, no id.
TEST(TweenPool, AReusedCoreStartsWithFreshSettings) {
    enginetest::EngineHarness harness;
    RecordedFloat first{0};
    first.TweenTo(1, 0.05f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .SetDelay(0.02f)
        .SetUpdate(true)
        .SetId(std::string("Strip"));
    harness.Step(20);

    RecordedFloat reused{0};
    Completions done;
    Tween tween = reused.TweenTo(1, 0.5f).OnComplete(done.Callback());
    EXPECT_EQ(Tweens::Kill(std::string("Strip")), 0);
    harness.Step(15);  // half way
    EXPECT_NEAR(reused.value, 0.75f, 1e-3f) << "out-quad at one half";

    engine::Time::SetTimeScale(0);
    const float held = reused.value;
    harness.Step(30);
    EXPECT_EQ(reused.value, held) << "scaled time stands still";
    engine::Time::SetTimeScale(1);
    harness.Step(15);
    EXPECT_EQ(reused.value, 1.0f);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(tween.IsActive());
}

// A capture too large for the callback's own room goes to the heap and still runs once.
TEST(TweenPool, ACompletionLargerThanItsInlineRoomRunsOnce) {
    enginetest::EngineHarness harness;
    RecordedFloat value{0};
    std::array<int, 32> numbers{};
    numbers[31] = 7;
    int sum = 0;
    value.TweenTo(1, 0.1f).OnComplete([numbers, &sum] { sum += numbers[31]; });
    harness.Step(10);
    EXPECT_EQ(sum, 7);
}

}  // namespace
