/*
 * Checks the order of work within a frame, the clock and its fixed steps, work queued for the main
 * thread, phase hooks, and the conversion of seconds to microseconds. Most tests install hooks or
 * components that write to the fixture's journal, step the harness by sixtieths of a second, and
 * compare the journal or the clock. Hooks are static and survive an engine reset, so the fixture
 * removes them itself, by a fixed set of names and phases. The conversion tests at the end need no
 * engine and call the functions directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/HookLog.h"
#include "tests/support/EngineHarness.h"

using engine::Engine;
using engine::GameObject;
using engine::Time;
using enginetest::HookLog;
using ::testing::ElementsAre;

namespace {

// Waits before it writes, so starting it adds nothing to the journal; each later frame adds one
// note. It does not end by itself, so the journal must outlive the component that runs it.
engine::Routine NoteEachFrame(std::vector<std::string>* journal) {
    while (true) {
        co_await engine::NextFrame();
        journal->push_back("routine");
    }
}

class StepCounter : public engine::Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    // Latches: a single step with another delta turns it false for good. The comparison is exact,
    // because deltaTime() inside FixedUpdate must be the fixed step itself and not the frame's
    // delta.
    bool fixedDeltaSeen = true;
    std::vector<int> stepsPerFrame;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltaSeen = fixedDeltaSeen && Time::deltaTime() == 0.02f;
    }
    void Update() override {
        ++updates;
        // Stores the running total, not the steps of this frame. Fixed steps come before Update,
        // so the frame's own steps are already included.
        stepsPerFrame.push_back(fixedSteps);
    }
};

// The fixture's destructor sweeps just these phases, so a test that hooks another one must add it
// here.
const Engine::Phase kPhases[] = {Engine::Phase::Input, Engine::Phase::Physics, Engine::Phase::Animation,
                                 Engine::Phase::Tweens, Engine::Phase::EndOfFrame};

class TimeTest : public ::testing::Test {
protected:
    // Hooks outlive an engine reset; take this test's own away again.
    ~TimeTest() override {
        for (Engine::Phase phase : kPhases) {
            // Only these three names are removed. A hook set under another name would stay
            // installed and could keep a pointer to a journal that is gone.
            for (const char* name : {"test.a", "test.b", "test.c"}) Engine::SetHook(phase, name, nullptr);
        }
        engine::SceneManager::ForgetScenes();
    }

    std::vector<std::string> journal;  // outlives the harness, whose reset still runs OnDestroy
    enginetest::EngineHarness harness;
};

TEST_F(TimeTest, OneFrameRunsItsPhasesInOrder) {
    std::vector<std::string>* j = &journal;
    const std::pair<Engine::Phase, const char*> hooks[] = {{Engine::Phase::Input, "input"},
                                                           {Engine::Phase::Physics, "physics"},
                                                           {Engine::Phase::Animation, "animation"},
                                                           {Engine::Phase::Tweens, "tweens"},
                                                           {Engine::Phase::EndOfFrame, "end of frame"}};
    for (const auto& [phase, label] : hooks) {
        // Before C++20 a lambda cannot capture a structured binding, so the label goes through an
        // ordinary variable that each hook copies.
        std::string text = label;
        Engine::SetHook(phase, "test.a", [j, text] { j->push_back(text); });
    }
    engine::SceneManager::Register("Next", [j] { j->push_back("scene built"); });

    auto* probe = GameObject::Create("Probe");
    // Kept across the switch, so the probe adds no OnDisable or OnDestroy to the expected list;
    // those notes come from Doomed alone.
    engine::SceneManager::DontDestroyOnLoad(probe);
    auto* probeLog = probe->AddComponent<HookLog>(j);
    probeLog->notesFixedUpdate = true;
    probeLog->StartCoroutine(NoteEachFrame(j));
    auto* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<HookLog>(j)->notesFixedUpdate = true;
    // Uses up a frame so that Awake, OnEnable and Start are out of the way, and brings the clock
    // close enough to 20 ms for the next frame to hold a fixed step.
    harness.Step();
    journal.clear();

    // Destruction waits for the end of the frame, so Doomed still gets its FixedUpdate, Update and
    // LateUpdate. The two calls below are queued in the reverse of the order in which they are
    // expected to run, which shows that the frame decides it.
    engine::Destroy(doomed);
    engine::SceneManager::LoadScene("Next");
    engine::MainThread::CallAfterFrames(1, [j] { j->push_back("call after frames"); });
    engine::MainThread::Post([j] { j->push_back("posted"); });
    harness.Step();  // the second frame holds the first fixed step
    EXPECT_THAT(journal, ElementsAre("input", "Probe.FixedUpdate", "Doomed.FixedUpdate", "physics", "Probe.Update",
                                     "Doomed.Update", "routine", "animation", "tweens", "Probe.LateUpdate",
                                     "Doomed.LateUpdate", "Doomed.OnDisable", "Doomed.OnDestroy", "scene built",
                                     "posted", "call after frames", "end of frame"));
}

TEST_F(TimeTest, SixtyFramesHoldExactlyFiftyFixedStepsOfTwentyMilliseconds) {
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    harness.Step(60);
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_EQ(counter->updates, 60);
    EXPECT_TRUE(counter->fixedDeltaSeen);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // A sixtieth of a second is no whole number of microseconds: sixty frames of 16667 would give
    // 1000020. The exact total shows that rounding does not pile up.
    EXPECT_EQ(Time::unscaledMicros(), 1000000);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    // The clock reads about 16.7, 33.3, 50, 66.7, 83.3, 100 and 116.7 ms after these frames, and
    // dividing by 20 ms gives 0, 1, 2, 3, 4, 5 and 5 whole steps.
    EXPECT_THAT(std::vector<int>(counter->stepsPerFrame.begin(), counter->stepsPerFrame.begin() + 7),
                ElementsAre(0, 1, 2, 3, 4, 5, 5));

    // The clock goes from 1.0 s to 1.1 s in one frame, which holds five steps of 20 ms.
    Engine::TickSeconds(0.1);  // a long frame catches up with several steps
    EXPECT_EQ(counter->fixedSteps, 55);
}

TEST_F(TimeTest, TimeScaleSlowsGameTimeButNotRealTime) {
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    // Sixty frames at half speed make 0.5 s of game time, hence 25 fixed steps instead of 50.
    // Fixed steps follow scaled time, while the unscaled clocks still count the full second.
    Time::SetTimeScale(0.5f);
    harness.Step(60);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    // Deltas are compared with a tolerance because the clock counts whole microseconds, and
    // neither 1/120 s nor 1/60 s is one.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 120, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60, 1e-6f);
    EXPECT_EQ(counter->fixedSteps, 25);

    // Game time stands still, so no fixed steps come, yet 30 more Updates bring the count to 90
    // and real time goes on to 1.5 s.
    Time::SetTimeScale(0);
    harness.Step(30);
    EXPECT_EQ(counter->updates, 90) << "frames still run at time scale 0";
    EXPECT_EQ(counter->fixedSteps, 25);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);

    // A negative scale is held at 0, so game time cannot run backwards.
    Time::SetTimeScale(-2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(TimeTest, FrameCountAndTargetFrameRateAreResetWithTheEngine) {
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    Time::SetTargetFrameRate(60);
    Time::SetTimeScale(2);
    harness.Step(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    // The scale and the target rate were changed above so that the reset has something to undo.
    Engine::Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::time(), 0.0f);
}

TEST_F(TimeTest, CallAfterFramesCountsFramesFromNow) {
    std::vector<std::string>* j = &journal;
    engine::MainThread::CallAfterFrames(2, [j] { j->push_back("two"); });
    engine::MainThread::CallAfterFrames(1, [j] {
        j->push_back("one");
        // Counted from the frame in which it is asked: "one" runs in frame 1, so this runs in
        // frame 2 and not at once. "two" is due in the same frame but was queued earlier, so it
        // goes first.
        engine::MainThread::CallAfterFrames(1, [j] { j->push_back("asked by one"); });
    });
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("one"));
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("one", "two", "asked by one"));
}

TEST_F(TimeTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInOrder) {
    bool workerIsMain = true;
    std::vector<bool> ranOnMain;
    std::thread worker([&] {
        workerIsMain = engine::MainThread::IsMainThread();
        for (int i = 0; i < 3; ++i) {
            // The loop variable is captured by value, since the call runs long after the loop has
            // ended. The vectors need no lock, because only the main thread touches them.
            engine::MainThread::Post([&ranOnMain, this, i] {
                ranOnMain.push_back(engine::MainThread::IsMainThread());
                journal.push_back(std::to_string(i));
            });
        }
    });
    // Joining makes the worker's write to workerIsMain visible here and ensures that all three
    // calls are queued. The journal is still empty, so posting does not run the work on the spot.
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(journal.empty());
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("0", "1", "2"));
    EXPECT_THAT(ranOnMain, ElementsAre(true, true, true));
}

TEST_F(TimeTest, HooksAreReplacedByNameAndRemovedWithAnEmptyFunction) {
    std::vector<std::string>* j = &journal;
    Engine::SetHook(Engine::Phase::Tweens, "test.a", [j] { j->push_back("first"); });
    Engine::SetHook(Engine::Phase::Tweens, "test.b", [j] { j->push_back("second"); });
    // Phase and name together identify a hook, so this takes over the first entry rather than
    // adding a third, and runs ahead of "test.b".
    Engine::SetHook(Engine::Phase::Tweens, "test.a", [j] { j->push_back("replaced"); });
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("replaced", "second")) << "a replaced hook keeps its place";
    Engine::SetHook(Engine::Phase::Tweens, "test.a", nullptr);
    journal.clear();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("second"));
}

TEST_F(TimeTest, HookMayJoinOrReplaceHooksWhileItRuns) {
    // A facility joins lazily, often from inside another facility's phase.
    std::vector<std::string>* j = &journal;
    std::string label = "joined by a";  // a capture with its own storage shows a hook freed under its feet
    // While this hook runs it adds two others and then replaces itself, so the set of hooks
    // changes during its own call. What is added must wait for the next turn, and the function
    // being run must stay alive until it returns.
    Engine::SetHook(Engine::Phase::Animation, "test.a", [j, label] {
        for (const char* name : {"test.b", "test.c"}) {
            Engine::SetHook(Engine::Phase::Animation, name, [j, label] { j->push_back(label); });
        }
        j->push_back("a after joining: " + label);
        Engine::SetHook(Engine::Phase::Animation, "test.a", [j] { j->push_back("a replaced"); });
        // Reads the captured label after the hook's own entry has been overwritten, which works
        // only if the running function is still held somewhere.
        j->push_back("a after replacing itself: " + label);
    });
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("a after joining: joined by a", "a after replacing itself: joined by a"))
        << "hooks set during a phase run from its next turn";
    journal.clear();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("a replaced", "joined by a", "joined by a"));
}

TEST_F(TimeTest, RemovedHooksAreFreedAtOnceOutsideTheirPhaseAndAtItsEndDuringIt) {
    std::vector<std::string>* j = &journal;
    auto first = std::make_shared<int>(1);
    std::weak_ptr<int> firstWatch = first;
    Engine::SetHook(Engine::Phase::Tweens, "test.a", [first] {});
    // Leaves the hook's capture as the only owner, so the weak pointer expires exactly when the
    // hook's function is destroyed.
    first.reset();
    harness.Step();
    Engine::SetHook(Engine::Phase::Tweens, "test.a", nullptr);
    EXPECT_TRUE(firstWatch.expired()) << "a hook removed between frames goes at once";

    auto second = std::make_shared<int>(2);
    std::weak_ptr<int> secondWatch = second;
    Engine::SetHook(Engine::Phase::Tweens, "test.b", [j] {
        // "test.c" has not had its turn yet in this phase. It still runs once, because the turn
        // goes on with the hooks it started with, and is gone from the next frame on.
        Engine::SetHook(Engine::Phase::Tweens, "test.c", nullptr);
        Engine::SetHook(Engine::Phase::Tweens, "test.b", nullptr);
        j->push_back("b removed b and c");
    });
    Engine::SetHook(Engine::Phase::Tweens, "test.c", [j, second, secondWatch] {
        j->push_back(secondWatch.expired() ? "c freed while it runs" : "c runs out its turn");
    });
    // Without dropping this reference the object would outlive the hook and the last expiry check
    // could not succeed.
    second.reset();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("b removed b and c", "c runs out its turn"));
    EXPECT_TRUE(secondWatch.expired()) << "hooks removed during their phase go once it is over";
    journal.clear();
    harness.Step();
    EXPECT_THAT(journal, ::testing::IsEmpty());
}

TEST_F(TimeTest, AHookThatTicksTheEngineAgainLeavesItsOwnTurnInStep) {
    std::vector<std::string>* j = &journal;
    int outerTurns = 0;
    bool inner = false;
    // The flag separates the nested call from the outer one. Without the early return the hook
    // would tick the engine again from inside the nested tick.
    Engine::SetHook(Engine::Phase::Tweens, "test.a", [j, &outerTurns, &inner] {
        if (inner) {
            j->push_back("a inner");
            return;
        }
        j->push_back("a outer");
        // The second step stops here, so hooks are changed and the engine is ticked again only in
        // the first outer turn.
        if (++outerTurns > 1) return;
        Engine::SetHook(Engine::Phase::Tweens, "test.b", nullptr);
        Engine::SetHook(Engine::Phase::Tweens, "test.c", [j] { j->push_back("c"); });
        inner = true;
        // The nested turn runs the current hooks, "a" and "c". Control then returns to the outer
        // turn, which still holds "b" although it has been removed, so "b" comes last.
        Engine::Tick(16667);  // the inner turn sees the hooks as they are now
        inner = false;
    });
    Engine::SetHook(Engine::Phase::Tweens, "test.b", [j] { j->push_back("b"); });
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("a outer", "a inner", "c", "b")) << "the outer turn runs the hooks it began with";
    journal.clear();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("a outer", "c"));
}

TEST_F(TimeTest, StallAdvancesGameTimeByAThirdOfASecondAtMost) {
    struct Counter : engine::Component {
        int fixedSteps = 0;
        void FixedUpdate() override { ++fixedSteps; }
    };
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
    const float before = engine::Time::time();
    Engine::TickSeconds(5.0);
    EXPECT_NEAR(engine::Time::time() - before, 0.333333f, 1e-5f);
    // Game time moves by 0.333333 s. Sixteen steps take 0.32 s, and a seventeenth would need 0.34
    // s.
    EXPECT_EQ(counter->fixedSteps, 16);
    EXPECT_NEAR(engine::Time::unscaledTime(), 5.0f, 1e-5f) << "real time is not capped";
}

// Every wait, deadline and duration turns seconds into microseconds here: a time too long
// for the clock is "forever" rather than a wrapped number, and NaN counts as no time.
TEST(TimeConversionTest, SecondsBecomeWholeMicrosecondsHeldWithinWhatTheClockCounts) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Rounding goes to the nearest microsecond: 0.4 becomes 0 and 0.6 becomes 1. 1e13 s would be
    // 1e19 microseconds, more than the 9.2e18 a signed 64-bit integer holds, so it saturates, and
    // so does its negative.
    const struct {
        double seconds;
        int64_t micros;
    } cases[] = {
        {1.5, 1500000},
        {-0.25, -250000},
        {0.0000004, 0},
        {0.0000006, 1},
        {1e13, engine::kForeverMicros},
        {1e300, engine::kForeverMicros},
        {kInfinity, engine::kForeverMicros},
        {-1e13, -engine::kForeverMicros},
        {-kInfinity, -engine::kForeverMicros},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(engine::SecondsToMicros(c.seconds), c.micros);
    }
    // The largest time that still counts as finite must convert to less than forever, or a real
    // wait of that length could not be told from an endless one.
    const int64_t longest = engine::SecondsToMicros(engine::kMaxClockSeconds);
    EXPECT_GT(longest, engine::kForeverMicros - 1000000) << "the longest countable time is within a second of forever";
    EXPECT_LT(longest, engine::kForeverMicros);
}

TEST(TimeConversionTest, ADeadlineTooFarAheadIsForeverAndNeverWraps) {
    // Covers an ordinary sum (1000 + 500000 = 501000), a negative offset (1000 - 500 = 500) and
    // NaN as no offset. In the last rows the conversion fits or is already held, but the sum would
    // pass the limit at either end and has to stop there.
    const struct {
        int64_t now;
        double seconds;
        int64_t deadline;
    } cases[] = {
        {1000, 0.5, 501000},
        {1000, -0.0005, 500},
        {1000, std::numeric_limits<double>::quiet_NaN(), 1000},
        {5000000, 1e13, engine::kForeverMicros},
        {engine::kForeverMicros - 10, 1, engine::kForeverMicros},
        {engine::kForeverMicros, 1e300, engine::kForeverMicros},
        {-engine::kForeverMicros + 10, -1, -engine::kForeverMicros},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.now << " + " << c.seconds << " s");
        EXPECT_EQ(engine::MicrosAfter(c.now, c.seconds), c.deadline);
    }
}

TEST_F(TimeTest, AFrameLongerThanTheClockCountsLeavesTheClockAtItsEndInsteadOfWrapping) {
    const int64_t before = Time::scaledMicros();
    Engine::TickSeconds(1e300);
    // The clock already stands at its end after the previous call, so adding to it again would
    // overflow a plain sum. Each of the two frames still moves game time by the capped amount.
    Engine::Tick(engine::kForeverMicros);
    EXPECT_EQ(Time::unscaledMicros(), engine::kForeverMicros);
    EXPECT_EQ(Time::scaledMicros() - before, 2 * Time::kMaxScaledDeltaMicros) << "game time moves on as after a stall";
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::timeScale(), 0.0f) << "a NaN time scale stands game time still";
    // The total stays at two capped frames, since a second multiplied by a scale of 0 adds
    // nothing.
    Engine::Tick(1000000);
    EXPECT_EQ(Time::scaledMicros() - before, 2 * Time::kMaxScaledDeltaMicros);
    Time::SetTimeScale(1e30f);
    // One second times 1e30 is far beyond what the clock can count, so the cap must apply before
    // the product is turned into an integer. The frame adds one more capped amount, the third.
    Engine::Tick(1000000);
    EXPECT_EQ(Time::scaledMicros() - before, 3 * Time::kMaxScaledDeltaMicros) << "a huge scale is a stall, not a wrap";
}

}  // namespace
