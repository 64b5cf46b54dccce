/*
 * Covers the ways a tween can end early: by int or string id, by target, all at once, from inside
 * another tween's callback, and through destruction of its target. Each test stops tweens part
 * way, then steps well beyond their planned end, so a completion or a write that still came
 * through would be seen. Handles are asked for IsActive and completion counters must stay at zero
 * for whatever was stopped. The last test sets the limit: deactivating a target is no reason to
 * end its tween.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;
using engine::Tweens;
using engine::Vector3;
using tweentest::Completions;
using tweentest::RecordedFloat;

namespace {

TEST(TweenKill, KillByIdStopsOnlyThatIdsTweensAndCallsNoCompletion) {
    enginetest::EngineHarness harness;
    RecordedFloat a1{0}, a2{0}, other{0}, named{0}, namedOther{0};
    Completions a1Done, a2Done, otherDone, namedDone, namedOtherDone;
    auto t1 = a1.TweenTo(1, 0.5f).SetId(7).OnComplete(a1Done.Callback());
    auto t2 = a2.TweenTo(1, 0.5f).SetId(7).OnComplete(a2Done.Callback());
    other.TweenTo(1, 0.5f).SetId(8).OnComplete(otherDone.Callback());
    // An int id and a string id never match each other.
    auto t4 = named.TweenTo(1, 0.5f).SetId("AnimText").OnComplete(namedDone.Callback());
    namedOther.TweenTo(1, 0.5f).SetId("7").OnComplete(namedOtherDone.Callback());

    // 10 of the 30 frames that 0.5 s takes, so all five tweens are under way when the kills come.
    harness.Step(10);
    // Kill returns how many tweens it ended: two carry the id 7, while the one with the string "7"
    // is not counted. An id nobody uses gives 0.
    EXPECT_EQ(Tweens::Kill(7), 2);
    EXPECT_EQ(Tweens::Kill("AnimText"), 1);
    EXPECT_EQ(Tweens::Kill(99), 0);
    const float a1Stopped = a1.value;

    harness.Step(30);
    EXPECT_FALSE(t1.IsActive());
    EXPECT_FALSE(t2.IsActive());
    EXPECT_FALSE(t4.IsActive());
    EXPECT_EQ(a1.value, a1Stopped);
    // Counts only go up, so a sum of zero proves that each of the three is zero.
    EXPECT_EQ(a1Done.count + a2Done.count + namedDone.count, 0);
    EXPECT_EQ(other.value, 1.0f);
    EXPECT_EQ(otherDone.count, 1);
    EXPECT_EQ(namedOther.value, 1.0f);
    EXPECT_EQ(namedOtherDone.count, 1);
}

TEST(TweenKill, KillByTargetAndKillAll) {
    enginetest::EngineHarness harness;
    GameObject* hero = GameObject::Create("Hero");
    GameObject* icon = GameObject::Create("Icon");
    Completions done;
    auto move = engine::DOMove(hero->transform, {5, 0, 0}, 1).OnComplete(done.Callback());
    auto scale = engine::DOScale(hero->transform, 2, 1).OnComplete(done.Callback());
    auto iconMove = engine::DOMoveY(icon->transform, 3, 1);
    RecordedFloat free{0};
    // A tween made from a bare getter and setter has no target, so killing by target must pass it
    // by and only KillAll reaches it.
    auto untargeted = free.TweenTo(1, 1);

    harness.Step(5);
    EXPECT_EQ(Tweens::Kill(hero->transform), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(iconMove.IsActive());
    EXPECT_TRUE(untargeted.IsActive());

    // Two are left by now: the icon's move and the untargeted one.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_FALSE(iconMove.IsActive());
    EXPECT_FALSE(untargeted.IsActive());
    harness.Step(90);
    EXPECT_EQ(done.count, 0);
}

TEST(TweenKill, ACallbackMayKillTweensWhileTheyRun) {
    enginetest::EngineHarness harness;
    RecordedFloat first{0}, second{0};
    Completions secondDone;
    // This fires in frame 6 (0.1 s), while the engine is still advancing tweens. KillAll then ends
    // both the tween whose callback is running and one that has yet to finish, so the update must
    // cope with its set of tweens changing under it.
    first.TweenTo(1, 0.1f).OnComplete([] { Tweens::KillAll(); });
    auto later = second.TweenTo(1, 0.5f).OnComplete(secondDone.Callback());

    harness.Step(6);
    EXPECT_FALSE(later.IsActive());
    harness.Step(60);
    EXPECT_EQ(secondDone.count, 0);
}

TEST(TweenKill, DestroyedTargetEndsItsTweenWithoutCompleting) {
    enginetest::EngineHarness harness;
    GameObject* fighter = GameObject::Create("Fighter");
    Completions done;
    // The setter writes through the raw transform: run on a freed one, the sanitizer
    // build reports a use after free.
    auto dash = engine::DOMove(fighter->transform, {4, 0, 0}, 0.5f).SetUpdate(true).OnComplete(done.Callback());

    harness.Step(10);
    // The tween is looked at only after one more frame has run following the Destroy.
    engine::Destroy(fighter);
    harness.Step();
    EXPECT_FALSE(dash.IsActive());
    // Calls on a handle whose tween has ended do nothing; in particular, Complete must not run the
    // callback late.
    dash.Complete();
    dash.Kill();
    harness.Step(60);
    EXPECT_EQ(done.count, 0);
}

TEST(TweenKill, DestroyedComponentTargetEndsAGenericTween) {
    enginetest::EngineHarness harness;
    struct Gauge : engine::Component {
        float fill = 0;
    };
    GameObject* bar = GameObject::Create("Bar");
    Gauge* gauge = bar->AddComponent<Gauge>();
    Completions done;
    // Both lambdas hold the raw component pointer, so the engine cannot know from them whom the
    // tween belongs to. SetTarget ties the tween to the component's life, and without it the
    // setter would go on writing to a destroyed gauge.
    auto fill = Tweens::To([gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1.0f, 0.5f)
                    .SetTarget(gauge)
                    .OnComplete(done.Callback());

    harness.Step(5);
    // Only the component goes; its GameObject stays alive, so the target itself must be watched
    // and not just its owner.
    engine::Destroy(gauge);
    harness.Step(60);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_EQ(done.count, 0);
    EXPECT_EQ(Tweens::Kill(gauge), 0);
}

TEST(TweenKill, InactiveTargetKeepsTweening) {
    enginetest::EngineHarness harness;
    GameObject* panel = GameObject::Create("Panel");
    Completions done;
    engine::DOLocalMove(panel->transform, {0, 2, 0}, 0.5f).OnComplete(done.Callback());

    harness.Step(5);
    panel->SetActive(false);
    // 5 + 25 frames make the full 0.5 s, so time spent inactive counts like any other.
    harness.Step(25);
    EXPECT_EQ(panel->transform->localPosition(), (Vector3{0, 2, 0}));
    EXPECT_EQ(done.count, 1);
}

}  // namespace
