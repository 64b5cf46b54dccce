/*
 * Checks the effect that sends icons from a point to a counter and reports each arrival and then
 * the end. The fixture builds the counter and the effect, PlayFive starts a flight whose callbacks
 * count into the fixture, and the tests step the harness to chosen moments and compare the counts.
 * The flight has to go on at time scale zero, follow a counter that moves, and reuse its icon
 * objects.
 */
#include "engine/ui/CollectEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::CollectEffect;
using engine::GameObject;
using engine::Vector3;

// The harness is the first member, so it is ready before the constructor body creates objects. An
// icon flies for 0.5 s and they leave 0.1 s apart, so the five leave at 0 to 0.4 s and arrive at
// 0.5 to 0.9 s.
class CollectEffectTest : public ::testing::Test {
protected:
    CollectEffectTest() {
        counter = GameObject::Create("txt_Golds");
        counter->transform->SetPosition({100, 50, 0});
        effect = GameObject::Create("collectEffectCoin")->AddComponent<CollectEffect>();
        effect->target = counter->transform;
        effect->iconSprite = "IconCoin";
        effect->duration = 0.5f;
        effect->interval = 0.1f;
    }

    // The end callback copies the arrival count, which lets a test see that the end came after the
    // last arrival and not before it. The copy starts at -1, so an end that never came differs
    // from one with no arrivals.
    void PlayFive() {
        effect->Play(
            5, from, [this] { ++arrivals; },
            [this] {
                ++ends;
                arrivalsAtEnd = arrivals;
            });
    }

    enginetest::EngineHarness harness;
    GameObject* counter = nullptr;
    CollectEffect* effect = nullptr;
    const Vector3 from{-100, -50, 0};
    int arrivals = 0;
    int ends = 0;
    int arrivalsAtEnd = -1;
};

// The icon is on the segment from start to counter, strictly between them.
void ExpectBetween(Vector3 p, Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    // Projects the icon onto the path: 0 is the start and 1 the counter. From (-100, -50) to (100,
    // 50), an icon at the origin gives 25000 / 50000 = 0.5.
    const float t = Vector3::Dot(p - from, d) / d.sqrMagnitude();
    EXPECT_GT(t, 0);
    EXPECT_LT(t, 1);
    EXPECT_LT(Vector3::Distance(p, from + d * t), 1e-3f);
}

TEST_F(CollectEffectTest, EachIconArrivesOnceAndTheEndComesOnceEvenAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    harness.Step();
    PlayFive();
    // Icons still waiting for their turn count as flying and sit at the start point.
    ASSERT_EQ(effect->FlyingIcons().size(), 5u);
    for (GameObject* icon : effect->FlyingIcons()) {
        EXPECT_EQ(icon->transform->position(), from);
        EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, "IconCoin");
    }

    harness.StepSeconds(0.25);
    const auto flying = effect->FlyingIcons();
    ASSERT_EQ(flying.size(), 5u);
    ExpectBetween(flying[0]->transform->position(), from, {100, 50, 0});
    EXPECT_EQ(arrivals, 0);

    harness.StepSeconds(0.3);  // 0.55 s: the first icon is in, the second (leaving at 0.1 s) not yet
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(effect->FlyingIcons().size(), 4u);

    harness.StepSeconds(0.4);  // past 0.9 s: the last one is in
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(arrivalsAtEnd, 5);
    EXPECT_TRUE(effect->FlyingIcons().empty());
    EXPECT_FALSE(effect->IsPlaying());

    harness.StepSeconds(1);
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(ends, 1);
}

TEST_F(CollectEffectTest, IconsFlyToWhereTheCounterIsNowAndAreReusedByTheNextFlight) {
    PlayFive();
    harness.StepSeconds(0.2);
    // At 0.2 s no icon has arrived yet, so all five must end at the new place.
    counter->transform->SetPosition({0, 200, 0});
    harness.StepSeconds(1);
    ASSERT_EQ(ends, 1);
    // Icons are children of the effect and stay there inactive after landing, so the child count
    // shows whether a later flight made new ones.
    const int iconObjects = effect->transform->childCount();
    EXPECT_EQ(iconObjects, 5);
    for (int i = 0; i < iconObjects; ++i) {
        GameObject* icon = effect->transform->GetChild(i)->gameObject;
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_EQ(icon->transform->position(), Vector3(0, 200, 0));
    }

    effect->Play(3, from);
    EXPECT_EQ(effect->transform->childCount(), iconObjects);
    EXPECT_EQ(effect->FlyingIcons().size(), 3u);
}

TEST_F(CollectEffectTest, DisablingTheEffectEndsItsFlightsWithoutTheirCallbacks) {
    PlayFive();
    harness.StepSeconds(0.55);
    ASSERT_EQ(arrivals, 1);
    // Four icons are still in the air here; switching off and on again must not bring them or
    // their callbacks back.
    effect->gameObject->SetActive(false);
    effect->gameObject->SetActive(true);
    EXPECT_TRUE(effect->FlyingIcons().empty());
    harness.StepSeconds(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(CollectEffectTest, NoIconsOrNoCounterStillDeliverTheCallbacksAtOnce) {
    effect->Play(
        0, from, [this] { ++arrivals; }, [this] { ++ends; });
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(ends, 1);

    enginetest::LogCapture log;
    engine::Destroy(counter);
    harness.Step();
    PlayFive();
    // With no counter to fly to, the five arrivals and the end are delivered inside Play itself,
    // with no step after it.
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(effect->FlyingIcons().empty());
    EXPECT_TRUE(log.Contains("error: CollectEffect: \"collectEffectCoin\" has no target counter")) << log.All();
}

}  // namespace
