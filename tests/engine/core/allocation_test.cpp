// Once a game has warmed up, the frame loop and the routines allocate nothing. This
// program's global operator new counts every allocation, so it is kept apart from the
// other engine tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "tests/support/EngineHarness.h"
#include "tools/counting_heap/CountingHeap.h"

using engine::Engine;
using engine::GameObject;

namespace {

// The hooks are installed and removed by walking this one array, so a phase added here is both
// exercised by the tests and cleaned up by the fixture.
const Engine::Phase kPhases[] = {Engine::Phase::Input, Engine::Phase::Physics, Engine::Phase::Animation,
                                 Engine::Phase::Tweens, Engine::Phase::EndOfFrame};

// Every frame it starts a short routine, stops a long one it started the frame before,
// and asks for a delayed call by a name too long to sit inside a string.
class Busy : public engine::Component {
    ENGINE_METHODS();

public:
    int fixedSteps = 0;
    int updates = 0;
    int lateUpdates = 0;
    int shortEnds = 0;
    int delayedCalls = 0;
    // Shared by all the short routines of the component: one routine's test of the condition flips
    // what the next test sees.
    bool gate = false;
    engine::Coroutine longOne;
    static inline const std::string kRecharge = "RechargeTheShieldOfTheHero";

    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        ++updates;
        // On the first Update longOne is still a default handle with no routine behind it. From
        // then on it holds the routine of the previous frame, so at most one Long is left waiting.
        StopCoroutine(longOne);
        longOne = StartCoroutine(Long());
        StartCoroutine(Short());
        Invoke(kRecharge, 0.01f);
    }
    void LateUpdate() override { ++lateUpdates; }
    void RechargeTheShieldOfTheHero() { ++delayedCalls; }

private:
    // Passes through three kinds of wait in turn, so routines begun on different frames sit in
    // different waits at the same moment.
    engine::Routine Short() {
        co_await engine::NextFrame();
        co_await engine::WaitForSeconds(0.02f);
        // Flips the flag at each test, so the wait ends on a test that finds the flag false and
        // turns it true.
        auto open = [this] { return gate = !gate; };
        co_await engine::WaitUntil(open);
        ++shortEnds;
    }
    engine::Routine Long() {
        while (true) co_await engine::WaitForSecondsRealtime(1);
    }
};
ENGINE_DEFINE_METHODS(Busy, engine::Component,
                      engine::Method("RechargeTheShieldOfTheHero", &Busy::RechargeTheShieldOfTheHero))

class StartOnly : public engine::Component {
public:
    bool started = false;
    void Start() override { started = true; }
};

// Keeps up to `wanted` routines of one kind waiting at once.
class Crowd : public engine::Component {
public:
    int wanted = 1;
    int running = 0;
    // The loop ends because Wait raises `running` before its first wait, and StartCoroutine runs a
    // routine up to there before it returns.
    void Update() override {
        while (running < wanted) StartCoroutine(Wait());
    }

private:
    engine::Routine Wait() {
        ++running;
        co_await engine::WaitForSeconds(10);
        --running;
    }
};

class AllocationTest : public ::testing::Test {
protected:
    // A null function removes the hook. The hooks installed by a test capture one of its local
    // variables by reference, so they must not stay registered after it.
    ~AllocationTest() override {
        for (Engine::Phase phase : kPhases) Engine::SetHook(phase, "test.hook", nullptr);
    }
    // Allocations made while stepping these frames.
    int64_t AllocationsOver(int frames) {
        // The counter is global, so this includes whatever the components and hooks allocate, not
        // just the engine.
        const int64_t before = heapcount::Allocations();
        harness.Step(frames);
        return heapcount::Allocations() - before;
    }

    enginetest::EngineHarness harness;
};

TEST_F(AllocationTest, SteadyFramesWithHooksWalksAndRoutinesAllocateNothing) {
    int hookRuns = 0;
    for (Engine::Phase phase : kPhases) Engine::SetHook(phase, "test.hook", [&hookRuns] { ++hookRuns; });
    for (int i = 0; i < 20; ++i) GameObject::Create("Idle")->AddComponent<StartOnly>();
    Busy* busy = GameObject::Create("Busy")->AddComponent<Busy>();
    // Warm-up: what is allocated on first use is allocated here, before counting starts.
    harness.Step(30);
    const int updates = busy->updates;
    const int ends = busy->shortEnds;
    const int calls = busy->delayedCalls;
    const int hooks = hookRuns;

    EXPECT_EQ(AllocationsOver(60), 0);
    EXPECT_EQ(busy->updates - updates, 60);
    EXPECT_GT(busy->fixedSteps, 0);
    EXPECT_EQ(busy->lateUpdates, busy->updates);
    EXPECT_GT(busy->shortEnds, ends) << "the short routines ran to their end";
    EXPECT_GT(busy->delayedCalls, calls);
    // One run per frame from four of the five phases would make 4 * 60 = 240, so passing needs
    // more runs than that.
    EXPECT_GT(hookRuns, hooks + 4 * 60);
}

TEST_F(AllocationTest, RoutinesAfterAResetAllocateNothingEither) {
    GameObject::Create("Busy")->AddComponent<Busy>();
    harness.Step(30);
    Engine::Reset(1);
    // No warm-up follows the reset: the counted frames include the first ones of this new
    // component, which have to manage with memory obtained before the reset.
    Busy* busy = GameObject::Create("Busy")->AddComponent<Busy>();
    const int ends = busy->shortEnds;
    EXPECT_EQ(AllocationsOver(30), 0) << "the frames and entries freed by the reset serve again";
    EXPECT_GT(busy->shortEnds, ends);
    // The Long started by the last Update is still waiting, as nothing has stopped it yet.
    EXPECT_GT(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(AllocationTest, AFewMoreRoutinesAtOnceThanEverBeforeAllocateNothing) {
    Crowd* crowd = GameObject::Create("Crowd")->AddComponent<Crowd>();
    harness.Step(60);
    // The warm-up ran with one waiting routine. The next Update starts three more in a single
    // frame, which makes four.
    crowd->wanted = 4;
    EXPECT_EQ(AllocationsOver(2), 0) << "a new peak of frames of a size already in use";
    EXPECT_EQ(crowd->running, 4);
}

}  // namespace
