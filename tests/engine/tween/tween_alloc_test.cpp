#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"
#include "tools/counting_heap/CountingHeap.h"

namespace {

struct Scene {
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    engine::Image* image = bar->AddComponent<engine::Image>();
    engine::Text* text = bar->AddComponent<engine::Text>();
    int completions = 0;

    // The fight's own kinds: a health bar's slide with a completion holding a Ref, a dash
    // with a pointer, a notice blinking with a Ref and a colour, a strip with a text id.
    void StartTweens() {
        engine::DOFillAmount(image, 0.25f, 0.1f)
            .SetUpdate(true)
            .OnComplete([self = engine::Ref<engine::Image>(image), this] {
                if (self) ++completions;
            });
        engine::DOMove(bar->transform, {1, 2, 0}, 0.1f).SetUpdate(true).OnComplete([this] { ++completions; });
        engine::Ref<engine::Text> notice = text;
        const engine::Color rest = engine::Color::white();
        engine::DOColor(text, engine::Color::red(), 0.03f)
            .SetLoops(3, engine::LoopType::Yoyo)
            .OnComplete([notice, rest, this] {
                if (engine::Text* t = notice.get()) t->color = rest;
                ++completions;
            });
        engine::DOFillAmount(image, 0, 0.1f).SetEase(engine::Ease::Linear).SetId("StartShootStripOfTheFight");
    }
};

// The frame's own work (the engine's hook loop) is counted in both halves, so the
// difference is what the tweens cost.
TEST(TweenAllocations, TweensStartedAfterWarmUpAllocateNothing) {
    enginetest::EngineHarness harness;
    Scene scene;
    constexpr int kFrames = 12;  // every tween above ends within them
    scene.StartTweens();
    harness.Step(kFrames);
    ASSERT_EQ(scene.completions, 3);

    int64_t before = heapcount::Allocations();
    harness.Step(kFrames);
    const int64_t idle = heapcount::Allocations() - before;

    before = heapcount::Allocations();
    scene.StartTweens();
    EXPECT_EQ(heapcount::Allocations() - before, 0) << "starting the tweens";
    before = heapcount::Allocations();
    harness.Step(kFrames);
    EXPECT_EQ(heapcount::Allocations() - before, idle) << "running and ending them";
    EXPECT_EQ(scene.completions, 6);
}

}  // namespace
