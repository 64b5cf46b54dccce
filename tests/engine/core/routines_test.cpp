/*
 * Runs coroutines and delayed calls frame by frame and checks on which frame they resume, who owns
 * them and when their frames are freed. Components start routines, whose bodies run at once to
 * their first wait; harness.Step then moves the engine on, at 60 frames to the second. The
 * routines report through counters, journals and flags, which the tests read between steps.
 * Stopping, deactivating, destroying and resetting are each tried on suspended routines, and some
 * of them also from inside a running one. The last tests call methods by name through tables that
 * the classes define.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;
using engine::Time;
using ::testing::ElementsAre;

namespace {

// Sets a flag when it goes out of scope: shows that a stopped routine's frame was freed.
struct ScopeFlag {
    // Points to a flag in the test, which must outlive the routine.
    bool* destroyed;
    ~ScopeFlag() { *destroyed = true; }
};

// A free function with no component of its own: it belongs to whichever component starts it. It
// counts once at the start and once on each later frame, so after n steps the counter reads n + 1.
// It ends only by being stopped.
engine::Routine CountFrames(int* counter) {
    while (true) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

// Holds the routines under test and the fields they report through. A routine uses these fields
// through its this pointer, so it must not run on after its Worker is gone.
class Worker : public engine::Component {
public:
    std::vector<std::string> journal;
    std::vector<int64_t> frames;
    bool gateOpen = false;
    int predicateCalls = 0;
    int resumes = 0;
    bool reachedEnd = false;
    // Filled in by the test once StartCoroutine has returned, for a routine that needs its own
    // handle.
    engine::Coroutine self;

    // The frame keeps only the pointer, so the caller's bool has to live until the routine ends or
    // is stopped.
    engine::Routine AfterGameSeconds(float seconds, bool* done) {
        co_await engine::WaitForSeconds(seconds);
        *done = true;
    }
    engine::Routine AfterRealSeconds(float seconds, bool* done) {
        co_await engine::WaitForSecondsRealtime(seconds);
        *done = true;
    }
    engine::Routine RecordFrames() {
        frames.push_back(Time::frameCount());
        co_await engine::WaitForSeconds(0);
        frames.push_back(Time::frameCount());
        co_await engine::NextFrame();
        frames.push_back(Time::frameCount());
    }
    // The tag is taken by value, so the frame holds its own copy. A reference to the caller's
    // temporary would dangle after the first wait.
    engine::Routine Tag(std::string tag, int turns) {
        for (int i = 0; i < turns; ++i) {
            journal.push_back(tag);
            co_await engine::NextFrame();
        }
    }
    engine::Routine UntilGateOpens() {
        // The condition is a local, so it lives in the frame for as long as the wait may ask it.
        auto open = [this] {
            ++predicateCalls;
            return gateOpen;
        };
        co_await engine::WaitUntil(open);
        frames.push_back(Time::frameCount());
    }
    // The shared pointer is held by value, which keeps the operation alive while the routine is
    // suspended on it.
    engine::Routine AwaitOperation(std::shared_ptr<engine::AsyncOperation> operation) {
        co_await engine::WaitFor(*operation);
        frames.push_back(Time::frameCount());
    }
    engine::Routine Inner() {
        co_await engine::WaitForSeconds(0.1f);
        journal.push_back("inner done " + std::to_string(Time::frameCount()));
    }
    engine::Routine Outer() {
        // The inner routine runs to its first wait before this returns, so its 0.1 s counts from
        // the same frame.
        engine::Coroutine inner = StartCoroutine(Inner());
        co_await inner;
        journal.push_back("outer done " + std::to_string(Time::frameCount()));
        co_await inner;  // finished already: goes straight on
        journal.push_back("outer again " + std::to_string(Time::frameCount()));
    }
    engine::Routine Guarded(bool* destroyed) {
        // Nothing leaves the loop below, so this destructor can run only when the suspended frame
        // is destroyed.
        ScopeFlag flag{destroyed};
        while (true) {
            ++resumes;
            co_await engine::NextFrame();
        }
    }
    engine::Routine StopsItself() {
        // The first stretch runs inside StartCoroutine, before the test can store the handle in
        // self. This wait makes sure it is set when the routine goes on.
        co_await engine::NextFrame();
        StopCoroutine(self);
        ++resumes;  // runs on to the next wait
        co_await engine::NextFrame();
        reachedEnd = true;
    }
    engine::Routine StopsEverything() {
        co_await engine::NextFrame();
        // The calling routine is among those stopped. It is running, so its frame has to last
        // until it reaches the next wait.
        StopAllCoroutines();
        ++resumes;
        co_await engine::NextFrame();
        reachedEnd = true;
    }
    engine::Routine DeactivatesItsObject(bool* destroyed) {
        ScopeFlag flag{destroyed};
        co_await engine::NextFrame();
        // Deactivating the object stops its routines, this one included, while its code is still
        // running.
        gameObject->SetActive(false);
        ++resumes;
        co_await engine::NextFrame();
        reachedEnd = true;
    }
    // A condition with a side effect, as "until the round is over" can have.
    engine::Routine UntilItVanishes(bool* freed) {
        ScopeFlag flag{freed};
        auto vanished = [this] {
            gameObject->SetActive(false);
            return true;
        };
        co_await engine::WaitUntil(vanished);
        reachedEnd = true;
    }
    // The first turn runs at the start and the last step only leaves the loop, so n turns take n
    // steps to reach the end.
    engine::Routine ManyTurns(int turns) {
        for (int i = 0; i < turns; ++i) {
            ++resumes;
            co_await engine::NextFrame();
        }
        reachedEnd = true;
    }
};

// Starts a routine from its Update on one chosen frame, and one more from that routine.
class LateStarter : public engine::Component {
public:
    int64_t onFrame = 2;
    std::vector<std::string> journal;
    engine::Routine Note(std::string tag) {
        journal.push_back(tag + " " + std::to_string(Time::frameCount()));
        co_await engine::NextFrame();
        journal.push_back(tag + " " + std::to_string(Time::frameCount()));
    }
    engine::Routine Spawn() {
        co_await engine::NextFrame();
        // Runs while the scheduler is resuming routines, so the new one joins during the pass.
        StartCoroutine(Note("from routine"));
    }
    void Update() override {
        if (Time::frameCount() != onFrame) return;
        StartCoroutine(Note("from update"));
        StartCoroutine(Spawn());
    }
    // Gives the third place to start from: after Update, on the frame after the chosen one.
    void LateUpdate() override {
        if (Time::frameCount() == onFrame + 1) StartCoroutine(Note("from late update"));
    }
};

// Two routines share the waits kept in its fields.
class Pacer : public engine::Component {
public:
    bool go = false;
    // Must stand before untilGo: members are initialised in the order they are declared, and that
    // wait is built from this function.
    std::function<bool()> ready = [this] { return go; };
    // Awaited by two routines at overlapping times. If it kept a deadline of its own, the second
    // routine would shift the first one's.
    engine::WaitForSeconds tenth{0.1f};
    engine::WaitUntil untilGo{ready};
    std::vector<std::string> journal;

    engine::Routine Beat(std::string tag, int beats) {
        for (int i = 0; i < beats; ++i) {
            co_await tenth;
            journal.push_back(tag + std::to_string(Time::frameCount()));
        }
    }
    engine::Routine Gate(std::string tag) {
        co_await untilGo;
        journal.push_back(tag + std::to_string(Time::frameCount()));
    }
};

class RoutinesTest : public ::testing::Test {
protected:
    // Declared before worker, because the engine has to be up when the next initialiser creates an
    // object.
    enginetest::EngineHarness harness;
    Worker* worker = GameObject::Create("Worker")->AddComponent<Worker>();
};

TEST_F(RoutinesTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsRun) {
    bool game = false;
    bool real = false;
    worker->StartCoroutine(worker->AfterGameSeconds(0.5f, &game));
    worker->StartCoroutine(worker->AfterRealSeconds(0.5f, &real));
    Time::SetTimeScale(0);
    // 29 frames are about 0.483 s, just short of the half second.
    harness.Step(29);
    EXPECT_FALSE(real);
    harness.Step();  // 30 frames at 60 fps are exactly half a second
    EXPECT_TRUE(real);
    harness.Step(120);
    EXPECT_FALSE(game);

    Time::SetTimeScale(1);
    // No game time passed at scale zero, so the whole half second is still to come and takes 30
    // frames from here.
    harness.Step(29);
    EXPECT_FALSE(game);
    harness.Step();
    EXPECT_TRUE(game);
}

TEST_F(RoutinesTest, AWaitTooLongForTheClockNeverEndsAndANanWaitEndsOnTheNextFrame) {
    struct Case {
        float seconds;
        bool endsOnTheNextFrame;
    };
    // NaN compares false with everything, so a plain test of elapsed time against it would never
    // succeed. It must end on the next frame, as a negative wait does. The huge and infinite waits
    // must not wrap round into a time already past.
    const Case cases[] = {{1e13f, false},
                          {3e38f, false},
                          {std::numeric_limits<float>::infinity(), false},
                          {std::numeric_limits<float>::quiet_NaN(), true},
                          {-5.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        bool game = false;
        bool real = false;
        worker->StartCoroutine(worker->AfterGameSeconds(c.seconds, &game));
        worker->StartCoroutine(worker->AfterRealSeconds(c.seconds, &real));
        harness.Step();
        EXPECT_EQ(game, c.endsOnTheNextFrame);
        EXPECT_EQ(real, c.endsOnTheNextFrame);
        harness.Step(120);
        EXPECT_EQ(game, c.endsOnTheNextFrame);
        EXPECT_EQ(real, c.endsOnTheNextFrame);
        // Waits still pending hold pointers to this pass's game and real, so they are stopped
        // before the two bools go out of scope.
        worker->StopAllCoroutines();
    }
}

TEST_F(RoutinesTest, WaitForSecondsZeroResumesOnTheNextFrame) {
    // Starting from frame 2 rather than 0 makes the numbers below real frame counts: 2 at the
    // start, 3 after the zero wait, 4 after NextFrame.
    harness.Step(2);
    worker->StartCoroutine(worker->RecordFrames());
    EXPECT_THAT(worker->frames, ElementsAre(2)) << "the body runs at once up to its first wait";
    harness.Step(2);
    EXPECT_THAT(worker->frames, ElementsAre(2, 3, 4));
}

TEST_F(RoutinesTest, RoutineStartedDuringAFrameFirstResumesOnTheNextFrame) {
    auto* starter = GameObject::Create("Starter")->AddComponent<LateStarter>();
    harness.Step(5);
    // On frame 3 the note from Update resumes first, then Spawn starts its own note, then
    // LateUpdate starts the third. The two new ones wait until frame 4, even the one started while
    // routines were being resumed.
    EXPECT_THAT(starter->journal, ElementsAre("from update 2", "from update 3", "from routine 3", "from late update 3",
                                              "from routine 4", "from late update 4"));
}

TEST_F(RoutinesTest, RoutinesResumeInTheOrderTheyWereStarted) {
    worker->StartCoroutine(worker->Tag("a", 3));
    worker->StartCoroutine(worker->Tag("b", 3));
    auto* other = GameObject::Create("Other")->AddComponent<Worker>();
    // The other component owns this routine, though it writes to the worker's journal. The order
    // follows the starts, not the owners.
    other->StartCoroutine(worker->Tag("c", 3));
    harness.Step(2);
    EXPECT_THAT(worker->journal, ElementsAre("a", "b", "c", "a", "b", "c", "a", "b", "c"));
}

TEST_F(RoutinesTest, WaitForFixedUpdateResumesRightAfterEachFixedStep) {
    class FixedProbe : public engine::Component {
    public:
        std::vector<std::string> journal;
        void FixedUpdate() override { journal.push_back("fixed"); }
        engine::Routine AfterEachStep() {
            while (true) {
                // The wait comes before the first entry, so starting the routine leaves the
                // journal empty.
                co_await engine::WaitForFixedUpdate();
                // Equal delta times show that the routine resumes while the fixed step is still
                // going on.
                journal.push_back(Time::deltaTime() == Time::fixedDeltaTime() ? "after fixed" : "outside the step");
            }
        }
    };
    auto* probe = GameObject::Create("Probe")->AddComponent<FixedProbe>();
    probe->StartCoroutine(probe->AfterEachStep());
    harness.Step(60);
    // One second holds 50 fixed steps with two entries each. ASSERT stops the test here on a wrong
    // size, since the loop below reads entries in pairs.
    ASSERT_EQ(probe->journal.size(), 100u);
    for (size_t i = 0; i < probe->journal.size(); i += 2) {
        EXPECT_EQ(probe->journal[i], "fixed");
        EXPECT_EQ(probe->journal[i + 1], "after fixed");
    }
}

TEST_F(RoutinesTest, WaitUntilChecksOncePerFrameFromTheNextFrameOn) {
    worker->gateOpen = true;
    worker->StartCoroutine(worker->UntilGateOpens());
    EXPECT_EQ(worker->predicateCalls, 0) << "a condition that holds already still waits for the next frame";
    harness.Step();
    EXPECT_THAT(worker->frames, ElementsAre(1));

    worker->gateOpen = false;
    // The first routine has asked once already, so the count starts again from zero.
    worker->predicateCalls = 0;
    worker->StartCoroutine(worker->UntilGateOpens());
    harness.Step(3);
    EXPECT_EQ(worker->predicateCalls, 3);
    worker->gateOpen = true;
    harness.Step();
    // Frames 2 to 4 asked once each and found the gate shut; it opened before frame 5.
    EXPECT_THAT(worker->frames, ElementsAre(1, 5));
}

TEST_F(RoutinesTest, WaitForAnAsyncOperationResumesTheFrameAfterItFinishes) {
    auto pending = std::make_shared<engine::AsyncOperation>();
    worker->StartCoroutine(worker->AwaitOperation(pending));
    harness.Step(2);
    EXPECT_TRUE(worker->frames.empty());
    // Finished by hand between frames 2 and 3, so the routine resumes on frame 3.
    pending->Finish(true);
    harness.Step();
    EXPECT_THAT(worker->frames, ElementsAre(3));

    auto done = std::make_shared<engine::AsyncOperation>();
    done->Finish(false);
    // The second 3 is written inside this call, with no step between.
    worker->StartCoroutine(worker->AwaitOperation(done));
    EXPECT_THAT(worker->frames, ElementsAre(3, 3)) << "a finished operation does not suspend, failed or not";
}

TEST_F(RoutinesTest, AwaitingAnotherRoutinesHandleWaitsForItsEnd) {
    worker->StartCoroutine(worker->Outer());
    harness.Step(8);
    // The inner routine ends on frame 6 after the outer one was checked; the outer sees it next frame.
    EXPECT_THAT(worker->journal, ElementsAre("inner done 6", "outer done 7", "outer again 7"));
}

TEST_F(RoutinesTest, PreparedWaitsInFieldsServeTwoRoutines) {
    auto* pacer = GameObject::Create("Pacer")->AddComponent<Pacer>();
    pacer->StartCoroutine(pacer->Beat("a", 3));
    harness.Step(3);
    pacer->StartCoroutine(pacer->Beat("b", 3));
    harness.Step(18);
    // A tenth of a second is six frames; each routine counts from its own start.
    EXPECT_THAT(pacer->journal, ElementsAre("a6", "b9", "a12", "b15", "a18", "b21"));

    pacer->journal.clear();
    pacer->StartCoroutine(pacer->Gate("x"));
    pacer->StartCoroutine(pacer->Gate("y"));
    harness.Step(2);
    // The clock stands at frame 23 here, after 21 frames of beats and two with the gate shut. Both
    // routines see the change on the next frame, in the order they were started.
    pacer->go = true;
    harness.Step();
    EXPECT_THAT(pacer->journal, ElementsAre("x24", "y24"));
}

TEST_F(RoutinesTest, StopCoroutineEndsOneRoutineAndFreesItsLocals) {
    bool firstFreed = false;
    bool secondFreed = false;
    engine::Coroutine first = worker->StartCoroutine(worker->Guarded(&firstFreed));
    worker->StartCoroutine(worker->Guarded(&secondFreed));
    harness.Step(2);
    // Two routines, each counted once at the start and once in each of two steps, make 6.
    EXPECT_EQ(worker->resumes, 6);

    worker->StopCoroutine(first);
    // A suspended routine is freed within the call, without waiting for the frame to end.
    EXPECT_TRUE(firstFreed);
    EXPECT_FALSE(secondFreed);
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(first.id));
    harness.Step();
    // Only the second routine is left to count.
    EXPECT_EQ(worker->resumes, 7);
    worker->StopCoroutine(first);  // stopping it again does nothing
    // An empty handle names no routine, so nothing happens.
    worker->StopCoroutine({});
    worker->StopAllCoroutines();
    EXPECT_TRUE(secondFreed);
}

TEST_F(RoutinesTest, StopAllCoroutinesEndsOnlyThatComponentsRoutines) {
    bool a = false;
    bool b = false;
    int elsewhere = 0;
    auto* other = GameObject::Create("Other")->AddComponent<Worker>();
    worker->StartCoroutine(worker->Guarded(&a));
    worker->StartCoroutine(worker->Guarded(&b));
    other->StartCoroutine(CountFrames(&elsewhere));
    worker->StopAllCoroutines();
    EXPECT_TRUE(a && b);
    harness.Step(2);
    // These two are from the starts; no step has added to them.
    EXPECT_EQ(worker->resumes, 2);
    // One at the start and two from the steps, untouched by the other component's stop.
    EXPECT_EQ(elsewhere, 3);
}

TEST_F(RoutinesTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    worker->self = worker->StartCoroutine(worker->StopsItself());
    harness.Step(3);
    // The code after the stop still ran once, but the wait that follows was not survived.
    EXPECT_EQ(worker->resumes, 1);
    EXPECT_FALSE(worker->reachedEnd);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutinesTest, StopAllCoroutinesFromInsideARoutineEndsItAndItsSiblings) {
    bool siblingFreed = false;
    worker->StartCoroutine(worker->StopsEverything());
    // Started second, so it is still waiting when the first routine stops them all on the next
    // frame.
    worker->StartCoroutine(worker->Guarded(&siblingFreed));
    harness.Step(3);
    EXPECT_TRUE(siblingFreed);
    EXPECT_FALSE(worker->reachedEnd);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutinesTest, RoutineThatDeactivatesItsObjectRunsOnToItsNextWaitThenEnds) {
    bool freed = false;
    worker->StartCoroutine(worker->DeactivatesItsObject(&freed));
    harness.Step();
    EXPECT_FALSE(worker->gameObject->activeSelf());
    EXPECT_EQ(worker->resumes, 1);
    EXPECT_TRUE(freed);
    // Switching the object back on does not revive a routine that was ended by switching it off.
    worker->gameObject->SetActive(true);
    harness.Step(2);
    EXPECT_FALSE(worker->reachedEnd);
}

TEST_F(RoutinesTest, ConditionThatDeactivatesItsObjectEndsItsRoutineSafely) {
    bool freed = false;
    // The condition says yes, but asking it has already stopped the routine. The scheduler has to
    // look again after the call, or it would resume a frame that is gone.
    worker->StartCoroutine(worker->UntilItVanishes(&freed));
    harness.Step();
    EXPECT_TRUE(freed);
    EXPECT_FALSE(worker->reachedEnd) << "a routine stopped while its condition ran does not resume";
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutinesTest, DestroyingTheOwnerFreesItsRoutines) {
    bool freed = false;
    worker->StartCoroutine(worker->Guarded(&freed));
    // Only marks the object, so its routines are still there until the step below ends the frame.
    engine::Destroy(worker->gameObject);
    EXPECT_FALSE(freed) << "the routine lives to the end of the frame";
    harness.Step();
    EXPECT_TRUE(freed);
}

TEST_F(RoutinesTest, RoutineStartedOnAnotherComponentBelongsToIt) {
    int count = 0;
    auto* carrier = GameObject::Create("Carrier")->AddComponent<Worker>();
    carrier->StartCoroutine(CountFrames(&count));  // started by the worker's code, owned by the carrier
    worker->StopAllCoroutines();
    worker->gameObject->SetActive(false);
    harness.Step(2);
    EXPECT_EQ(count, 3);
    // The worker being stopped and hidden changed nothing; only the carrier, as the owner, can end
    // this routine.
    carrier->gameObject->SetActive(false);
    harness.Step(2);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutinesTest, StartCoroutineOnAnInactiveObjectIsRefused) {
    int count = 0;
    worker->gameObject->SetActive(false);
    enginetest::LogCapture log;
    engine::Coroutine c = worker->StartCoroutine(CountFrames(&count));
    EXPECT_FALSE(c);
    // CountFrames was called to make the routine, yet its body did not run: that begins with a
    // successful start.
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(log.Contains("error"));
}

TEST_F(RoutinesTest, TenThousandFrameWaitsInALoopRunWithoutGrowingTheStack) {
    worker->StartCoroutine(worker->ManyTurns(10000));
    // The first turn ran at the start, 9999 steps do the rest, and the last step leaves the loop
    // and sets reachedEnd.
    harness.Step(10000);
    EXPECT_EQ(worker->resumes, 10000);
    EXPECT_TRUE(worker->reachedEnd);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutinesTest, ResetEndsEveryRoutineAndThoseStartedAfterItRunAsBefore) {
    bool runningFreed = false;
    bool stoppedFreed = false;
    int counted = 0;
    engine::Coroutine running = worker->StartCoroutine(worker->Guarded(&runningFreed));
    engine::Coroutine stopped = worker->StartCoroutine(worker->Guarded(&stoppedFreed));
    harness.Step();
    worker->StopCoroutine(stopped);
    // Not started, so no component owns it and the scheduler does not know it yet. It has to
    // survive the reset in this variable.
    engine::Routine made = CountFrames(&counted);  // made before the reset, started after it
    engine::Engine::Reset(1);
    EXPECT_TRUE(runningFreed);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);

    // The worker belongs to the time before the reset and is not used from here on.
    auto* fresh = GameObject::Create("Fresh")->AddComponent<Worker>();
    bool done = false;
    fresh->StartCoroutine(std::move(made));
    fresh->StartCoroutine(fresh->Tag("a", 2));
    fresh->StartCoroutine(fresh->AfterGameSeconds(0.05f, &done));
    fresh->StartCoroutine(fresh->Tag("b", 2));
    // Handles from before the reset name routines that are gone, not the ones in their place.
    fresh->StopCoroutine(running);
    fresh->StopCoroutine(stopped);
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(running.id));
    harness.Step(4);
    // One at the start and four from the steps.
    EXPECT_EQ(counted, 5);
    // 0.05 s is three frames, so four steps are enough.
    EXPECT_TRUE(done);
    EXPECT_THAT(fresh->journal, ElementsAre("a", "b", "a", "b"));
    EXPECT_EQ(engine::RoutineScheduler::Count(), 1u) << "the frame counter runs on";
}

#ifdef __SANITIZE_ADDRESS__
// Hands out the address of a local in the coroutine frame, valid only while that frame lives. The
// routine ends on the first step after its start.
engine::Routine PointAtALocal(int** out) {
    int local = 7;
    *out = &local;
    co_await engine::NextFrame();
}
#endif

// EXPECT_DEATH runs its block in a child process, so harness and owner are built in there. Reading
// the local after the routine has ended must stop that process with a report of poisoned memory.
TEST(RoutineFramesDeathTest, AFinishedRoutinesFrameStaysOutOfReachUnderAddressSanitizer) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "shows only under AddressSanitizer";
#else
    // Frames go back to a free list, not to the heap; the list must not hide a use after free.
    EXPECT_DEATH(
        {
            enginetest::EngineHarness harness;
            auto* owner = GameObject::Create("Owner")->AddComponent<Worker>();
            int* local = nullptr;
            owner->StartCoroutine(PointAtALocal(&local));
            harness.Step(2);
            std::printf("%d\n", *local);
        },
        "use-after-poison");
#endif
}

// Delayed calls by name.
class Caster : public engine::Component {
    ENGINE_METHODS();

public:
    int recharges = 0;
    void Recharge() { ++recharges; }
};
// Ties the name to the method in a table, so that a string can find it at run time. The second
// argument names the base class, where a lookup goes on if this table lacks the name.
ENGINE_DEFINE_METHODS(Caster, engine::Component, engine::Method("Recharge", &Caster::Recharge))

class Mage : public Caster {
    // The derived class needs a table of its own. It lists only the new method; Recharge is found
    // through Caster.
    ENGINE_METHODS();

public:
    int buffs = 0;
    void DelayBuffMana() { ++buffs; }
};
ENGINE_DEFINE_METHODS(Mage, Caster, engine::Method("DelayBuffMana", &Mage::DelayBuffMana))

TEST_F(RoutinesTest, InvokeCallsAMethodFromTheClassTableAfterAGameTimeDelay) {
    auto* mage = GameObject::Create("Mage")->AddComponent<Mage>();
    mage->Invoke("DelayBuffMana", 0.2f);
    mage->Invoke("Recharge", 0.0f);  // found in the base class's table
    EXPECT_TRUE(mage->IsInvoking("DelayBuffMana"));
    harness.Step();
    // A delay of zero still waits for the next frame, like a wait of zero seconds.
    EXPECT_EQ(mage->recharges, 1);
    harness.Step(10);
    // Eleven frames have passed, one short of 0.2 s.
    EXPECT_EQ(mage->buffs, 0);
    harness.Step();  // twelve frames make 0.2 s
    EXPECT_EQ(mage->buffs, 1);
    // Each call is made once and then dropped, so none is pending.
    EXPECT_FALSE(mage->IsInvoking());
}

TEST_F(RoutinesTest, CancelInvokeCancelsByNameOrAll) {
    auto* mage = GameObject::Create("Mage")->AddComponent<Mage>();
    mage->Invoke("DelayBuffMana", 0.1f);
    mage->Invoke("Recharge", 0.1f);
    mage->CancelInvoke("DelayBuffMana");
    EXPECT_FALSE(mage->IsInvoking("DelayBuffMana"));
    EXPECT_TRUE(mage->IsInvoking("Recharge"));
    // Six frames make 0.1 s, when both calls would have been due.
    harness.Step(6);
    EXPECT_EQ(mage->buffs, 0);
    EXPECT_EQ(mage->recharges, 1);

    mage->Invoke("DelayBuffMana", 0.1f);
    mage->Invoke("Recharge", 0.1f);
    mage->CancelInvoke();
    // Twice the delay, so a call that was merely late would show up too.
    harness.Step(12);
    EXPECT_EQ(mage->buffs, 0);
    EXPECT_EQ(mage->recharges, 1);
}

TEST_F(RoutinesTest, InvokeOfAnUnknownNameLogsAnError) {
    auto* caster = GameObject::Create("Caster")->AddComponent<Caster>();
    enginetest::LogCapture log;
    caster->Invoke("DelayBuffMana", 0.1f);  // only the derived class has it
    EXPECT_TRUE(log.Contains("DelayBuffMana"));
    EXPECT_TRUE(log.Contains("error"));
    // The refused call leaves nothing behind to fire later.
    EXPECT_FALSE(caster->IsInvoking());
    // Worker defines no method table, so the name is not found and the answer is false.
    EXPECT_FALSE(worker->CallMethod("Recharge"));
    // Calls the method at once, with no frame step, and tells that it was found.
    EXPECT_TRUE(caster->CallMethod("Recharge"));
    EXPECT_EQ(caster->recharges, 1);
}

}  // namespace
