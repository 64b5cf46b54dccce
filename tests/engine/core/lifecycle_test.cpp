/*
 * Checks when component callbacks run, and in what order, as objects are activated, deactivated
 * and destroyed, and what happens to their routines. HookLog components append a line such as
 * "Hero.Awake" to the fixture's journal, and the tests compare the journal with the exact sequence
 * expected, often clearing it first to drop the lines of the setup. Activation and deactivation
 * take effect inside the SetActive call, while destruction waits for the end of the frame, so a
 * test steps the harness before it looks for the result. Several small components misbehave on
 * purpose, by destroying, moving or deactivating objects from inside a callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/HookLog.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;
using enginetest::HookLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Remembers what its creator had set when it woke.
class Spawner : public engine::Component {
public:
    int power = 0;
    // Holds -1 until Awake runs, so a wake with power still 0 can be told from no wake at all.
    int powerAtAwake = -1;
    int awakes = 0;
    int enables = 0;
    void Awake() override {
        ++awakes;
        powerAtAwake = power;
    }
    void OnEnable() override { ++enables; }
};

// Counts frames in a routine until it is stopped.
class Ticker : public engine::Component {
public:
    int ticks = 0;
    // The first tick comes inside StartCoroutine, before the first wait, and each later frame adds
    // one. After n steps the count is therefore n + 1.
    engine::Routine Count() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Templates and scenes outlive an engine reset; those built here point at this journal.
    ~LifecycleTest() override {
        // This body runs before the members are destroyed, so the registries are emptied first,
        // then the harness goes, and the journal last.
        engine::Assets::ForgetTemplates();
        engine::SceneManager::ForgetScenes();
    }

    std::vector<std::string> journal;  // outlives the harness, whose reset still runs OnDestroy
    enginetest::EngineHarness harness;
};

TEST_F(LifecycleTest, InactiveTemplateWakesOnFirstActivationAfterItsCreatorSetFields) {
    engine::Assets::RegisterTemplate(
        "Fx/Burst",
        [](GameObject& root) {
            root.AddComponent<Spawner>();
            // A child gets a Spawner too, to show that the sleep and the later wake reach the
            // whole instance and not just its root.
            GameObject::Create("Spark", root.transform)->AddComponent<Spawner>();
        },
        false);
    GameObject* burst = engine::Assets::Instantiate("Fx/Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->activeSelf());
    auto* spawner = burst->GetComponent<Spawner>();
    auto* spark = burst->transform->GetChild(0)->gameObject->GetComponent<Spawner>();
    EXPECT_EQ(spawner->awakes, 0);
    harness.Step(3);
    EXPECT_EQ(spawner->awakes, 0) << "nothing wakes while the instance stays inactive";

    spawner->power = 42;
    spark->power = 7;
    burst->SetActive(true);
    // Read without a step in between: the wake happens inside SetActive, for the child as well.
    EXPECT_EQ(spawner->powerAtAwake, 42);
    EXPECT_EQ(spark->powerAtAwake, 7);
    EXPECT_EQ(spawner->enables, 1);

    burst->SetActive(false);
    burst->SetActive(true);
    // Going off and on again repeats OnEnable but not Awake, so one-time setup belongs in Awake.
    EXPECT_EQ(spawner->awakes, 1);
    EXPECT_EQ(spawner->enables, 2);
}

TEST_F(LifecycleTest, ComponentOnAnActiveObjectWakesInsideAddComponent) {
    auto* go = GameObject::Create("Hero");
    go->AddComponent<HookLog>(&journal);
    EXPECT_THAT(journal, ElementsAre("Hero.Awake", "Hero.OnEnable"));

    auto* sleeping = GameObject::Create("Sleeper");
    // Deactivated before the component is added, so AddComponent has to put off the wake until the
    // object is activated.
    sleeping->SetActive(false);
    sleeping->AddComponent<HookLog>(&journal);
    EXPECT_EQ(journal.size(), 2u);
    sleeping->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Hero.Awake", "Hero.OnEnable", "Sleeper.Awake", "Sleeper.OnEnable"));
}

TEST_F(LifecycleTest, OnEnableRunsOnEveryActivationAlsoAfterOffAndOnInOneFrame) {
    auto* go = GameObject::Create("Hero");
    go->AddComponent<HookLog>(&journal);
    harness.Step();
    // Drops Awake, OnEnable and Start of the first frame, so that a repeat of any of them would
    // show up below.
    journal.clear();

    go->SetActive(false);
    go->SetActive(true);
    harness.Step();
    // The two switches are not merged into "no change": both callbacks run, although the object
    // ends up active as it began.
    EXPECT_THAT(journal, ElementsAre("Hero.OnDisable", "Hero.OnEnable", "Hero.Update", "Hero.LateUpdate"))
        << "Awake and Start run once only";
}

TEST_F(LifecycleTest, DisabledComponentWakesWithoutOnEnable) {
    auto* go = GameObject::Create("Hero");
    // The object sleeps while the component is added and disabled; otherwise AddComponent would
    // already have run OnEnable.
    go->SetActive(false);
    auto* log = go->AddComponent<HookLog>(&journal);
    log->SetEnabled(false);
    go->SetActive(true);
    harness.Step();
    // Awake depends on the object being active and not on the component's own switch. OnEnable,
    // Start and the updates need both, so a whole frame adds nothing more.
    EXPECT_THAT(journal, ElementsAre("Hero.Awake"));
    // Enabling runs OnEnable at once, and Start follows in the next frame, ahead of the first
    // Update.
    log->SetEnabled(true);
    EXPECT_TRUE(log->isActiveAndEnabled());
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("Hero.Awake", "Hero.OnEnable", "Hero.Start", "Hero.Update", "Hero.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivationStopsEveryRoutineOnTheObjectAndItsChildren) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform);
    auto* grandchild = GameObject::Create("Grandchild", child->transform);
    auto* own = root->AddComponent<Ticker>();
    auto* nested = grandchild->AddComponent<Ticker>();
    auto* disabled = child->AddComponent<Ticker>();
    own->StartCoroutine(own->Count());
    nested->StartCoroutine(nested->Count());
    disabled->StartCoroutine(disabled->Count());
    // Disabled after its routine has started, and it goes on ticking. Disabling a component and
    // deactivating its object differ in this.
    disabled->SetEnabled(false);
    harness.Step(2);
    // One tick at the start and one for each of the two steps.
    ASSERT_EQ(nested->ticks, 3);
    ASSERT_EQ(disabled->ticks, 3) << "a disabled component keeps its routines";

    root->SetActive(false);
    // Checked before another step: the routines of all three levels are gone as soon as SetActive
    // returns.
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
    root->SetActive(true);
    harness.Step(2);
    // Reactivation does not bring stopped routines back, so the counts stay at 3. A component that
    // needs its routine again has to start it again.
    EXPECT_EQ(own->ticks, 3);
    EXPECT_EQ(nested->ticks, 3);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTheCallingCallbackRunsToItsEnd) {
    class SelfDestruct : public engine::Component {
    public:
        std::vector<std::string>* journal = nullptr;
        void Update() override {
            engine::Destroy(gameObject);
            // Every access below would touch freed memory if Destroy were immediate.
            journal->push_back("after Destroy: " + gameObject->name);
            journal->push_back(GetComponent<HookLog>() ? "log still attached" : "log gone");
        }
    };
    auto* go = GameObject::Create("Bomb");
    auto* bomb = go->AddComponent<SelfDestruct>();
    bomb->journal = &journal;
    // Added after the bomb, so its turn in the frame comes once Destroy has already been called.
    go->AddComponent<HookLog>(&journal);
    engine::Ref<GameObject> ref(go);
    harness.Step();
    // "Bomb.Start" stands after the lines written by the other component's Update, so Start runs
    // just before a component's own first Update and not in a pass over all components. The doomed
    // object still finishes the frame, LateUpdate included, before OnDisable and OnDestroy.
    EXPECT_THAT(journal,
                ElementsAre("Bomb.Awake", "Bomb.OnEnable", "after Destroy: Bomb", "log still attached", "Bomb.Start",
                            "Bomb.Update", "Bomb.LateUpdate", "Bomb.OnDisable", "Bomb.OnDestroy"));
    // The reference turns false by itself once the object is gone, where the raw pointer `go`
    // would be left dangling.
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("Bomb"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    auto* go = GameObject::Create("Hero");
    // The extra name replaces the object's name in the journal, so two logs on one object can be
    // told apart.
    auto* shield = go->AddComponent<HookLog>(&journal, "Shield");
    auto* body = go->AddComponent<HookLog>(&journal, "Body");
    engine::Ref<HookLog> shieldRef(shield);
    harness.Step();
    journal.clear();

    engine::Destroy(shield);
    EXPECT_EQ(go->GetComponent<HookLog>(), body) << "a component on its way out is not found";
    harness.Step();
    // Lookups skip the shield from the moment of the Destroy call, but it still gets its updates
    // until the end of the frame.
    EXPECT_THAT(journal, ElementsAre("Shield.Update", "Body.Update", "Shield.LateUpdate", "Body.LateUpdate",
                                     "Shield.OnDisable", "Shield.OnDestroy"));
    EXPECT_FALSE(shieldRef);
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(go->components().size(), 2u) << "the transform and the body remain";
    journal.clear();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("Body.Update", "Body.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingATransformAloneIsRefused) {
    auto* go = GameObject::Create("Hero");
    enginetest::LogCapture log;
    // An object cannot do without its transform, so the request is turned down with an error and
    // nothing is marked for destruction.
    engine::Destroy(go->transform);
    harness.Step();
    EXPECT_TRUE(log.Contains("error"));
    EXPECT_TRUE(go->IsAlive());
    EXPECT_FALSE(go->transform->IsDestroyPending());
}

TEST_F(LifecycleTest, DestroyingAnObjectDestroysItsChildren) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform);
    auto* hidden = GameObject::Create("Hidden", root->transform);
    root->AddComponent<HookLog>(&journal);
    child->AddComponent<HookLog>(&journal);
    hidden->AddComponent<HookLog>(&journal);
    // It was awake before, which entitles it to OnDestroy later. Its OnDisable runs here and is
    // cleared from the journal with the rest of the setup.
    hidden->SetActive(false);
    engine::Ref<GameObject> childRef(child);
    harness.Step();
    journal.clear();

    engine::Destroy(root);
    engine::Destroy(child);  // destroying it twice in one frame changes nothing
    harness.Step();
    // OnDisable reaches the whole tree before the first OnDestroy, with the parent ahead of its
    // children. The hidden child gets OnDestroy alone, as it was disabled earlier.
    EXPECT_THAT(journal,
                ElementsAre("Root.Update", "Child.Update", "Root.LateUpdate", "Child.LateUpdate", "Root.OnDisable",
                            "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy", "Hidden.OnDestroy"));
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    auto* go = GameObject::Create("Sleeper");
    // Asleep before the component arrives, so Awake never runs, and OnDestroy is given just to
    // components that woke.
    go->SetActive(false);
    go->AddComponent<HookLog>(&journal);
    engine::Destroy(go);
    harness.Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(LifecycleTest, CallbackThatDeactivatesItsOwnObjectRunsOn) {
    class Vanish : public engine::Component {
    public:
        bool finished = false;
        int lateUpdates = 0;
        void Update() override {
            gameObject->SetActive(false);
            // The object is already inactive by this point, yet the callback carries on to its
            // last line.
            finished = !gameObject->activeSelf();
        }
        void LateUpdate() override { ++lateUpdates; }
    };
    auto* go = GameObject::Create("Ghost");
    auto* vanish = go->AddComponent<Vanish>();
    go->AddComponent<HookLog>(&journal);
    harness.Step();
    EXPECT_TRUE(vanish->finished);
    EXPECT_EQ(vanish->lateUpdates, 0);
    // Awake and OnEnable come from AddComponent, before the frame. OnDisable is written while the
    // first component's Update is still running, and the frame then passes over the second one.
    EXPECT_THAT(journal, ElementsAre("Ghost.Awake", "Ghost.OnEnable", "Ghost.OnDisable"))
        << "the second component never starts once its object went inactive";
}

TEST_F(LifecycleTest, OnDestroyThatDestroysAnotherObjectTakesItInTheSameFrame) {
    class Linked : public engine::Component {
    public:
        engine::Ref<GameObject> partner;
        // Runs while the engine is already carrying out destructions, so the new request has to
        // join the work in progress.
        void OnDestroy() override { engine::Destroy(partner.get()); }
    };
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* c = GameObject::Create("C");
    a->AddComponent<Linked>()->partner = b;
    b->AddComponent<Linked>()->partner = c;
    c->AddComponent<HookLog>(&journal);
    engine::Ref<GameObject> refC(c);
    harness.Step();
    journal.clear();

    engine::Destroy(a);
    harness.Step();
    EXPECT_FALSE(refC) << "the chain of destructions is carried out by the end of the frame";
    // C is not marked until the end of the frame, when A's OnDestroy takes B and B's takes C. It
    // therefore has a normal Update and LateUpdate first.
    EXPECT_THAT(journal, ElementsAre("C.Update", "C.LateUpdate", "C.OnDisable", "C.OnDestroy"));
}

TEST_F(LifecycleTest, AwakeThatInstantiatesChildrenWakesThemToo) {
    class Rig : public engine::Component {
    public:
        // New objects are created under this one while it is itself still waking, so the wake must
        // cope with children that were not there when it began.
        void Awake() override {
            engine::Assets::Instantiate("Part", transform);
            engine::Assets::Instantiate("Part", transform);
        }
    };
    std::vector<std::string>* j = &journal;
    // The lambda stays in the registry, so it captures the journal's address by value rather than
    // a reference to the local j.
    engine::Assets::RegisterTemplate("Part", [j](GameObject& root) { root.AddComponent<HookLog>(j); });
    engine::Assets::RegisterTemplate("Rig", [](GameObject& root) { root.AddComponent<Rig>(); });

    harness.BuildScene("Arena", [] { engine::Assets::Instantiate("Rig"); });
    GameObject* rig = GameObject::Find("Rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->transform->childCount(), 2);
    // Two pairs and not two Awakes followed by two OnEnables: the first part is fully awake before
    // the second is created. No part is woken a second time by the wake of its parent.
    EXPECT_THAT(journal, ElementsAre("Part.Awake", "Part.OnEnable", "Part.Awake", "Part.OnEnable"));
    harness.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Part.Update"), 2);
}

// A component that moves its object elsewhere as it wakes or sleeps, as layout code does.
class Wanderer : public engine::Component {
public:
    // The flag picks the one callback that moves the object: true for Awake, false for OnDisable.
    Wanderer(engine::Transform* to, bool leavesOnWake) : destination(to), onWake(leavesOnWake) {}
    engine::Transform* destination;
    bool onWake;
    void Awake() override {
        if (onWake) transform->SetParent(destination);
    }
    void OnDisable() override {
        if (!onWake) transform->SetParent(destination);
    }
};

TEST_F(LifecycleTest, ChildThatLeavesAsItWakesDoesNotHideItsNextSibling) {
    auto* elsewhere = GameObject::Create("Elsewhere");
    auto* root = GameObject::Create("Root");
    root->SetActive(false);
    auto* first = GameObject::Create("First", root->transform);
    auto* second = GameObject::Create("Second", root->transform);
    // The root is inactive, so this Awake waits and then runs in the middle of the root's walk
    // over its children.
    first->AddComponent<Wanderer>(elsewhere->transform, true);
    second->AddComponent<HookLog>(&journal);

    root->SetActive(true);
    EXPECT_EQ(first->transform->parent(), elsewhere->transform);
    // First leaves the child list while it is being walked, which shifts Second from index 1 to 0.
    // A walk that simply went on to index 1 would miss it.
    EXPECT_THAT(journal, ElementsAre("Second.Awake", "Second.OnEnable"));
}

TEST_F(LifecycleTest, ChildThatLeavesAsItSleepsDoesNotKeepItsNextSiblingAwake) {
    auto* elsewhere = GameObject::Create("Elsewhere");
    auto* root = GameObject::Create("Root");
    auto* first = GameObject::Create("First", root->transform);
    auto* second = GameObject::Create("Second", root->transform);
    // The hierarchy is active, so Awake runs now and does nothing; the move comes with OnDisable,
    // during the deactivation of the root.
    first->AddComponent<Wanderer>(elsewhere->transform, false);
    second->AddComponent<HookLog>(&journal);
    auto* ticker = second->AddComponent<Ticker>();
    ticker->StartCoroutine(ticker->Count());

    root->SetActive(false);
    EXPECT_EQ(first->transform->parent(), elsewhere->transform);
    EXPECT_THAT(journal, ElementsAre("Second.Awake", "Second.OnEnable", "Second.OnDisable"));
    EXPECT_FALSE(ticker->isActiveAndEnabled());
    harness.Step(2);
    // The one tick is from StartCoroutine. Had the walk skipped this object, the two steps would
    // have brought the count to 3.
    EXPECT_EQ(ticker->ticks, 1) << "the sibling's routine stopped with its parent";
}

// Starts a routine as it is destroyed; the routine must not outlive it.
class LastWords : public engine::Component {
public:
    // Points to a variable of the test, because the component itself no longer exists when the
    // result is checked.
    int* resumed = nullptr;
    engine::Routine Speak() {
        // Waits before it touches anything, so the count changes only if the routine survives into
        // a later frame.
        co_await engine::NextFrame();
        ++*resumed;
    }
    void OnDestroy() override { StartCoroutine(Speak()); }
};

TEST_F(LifecycleTest, RoutineStartedWhileItsObjectIsDestroyedDoesNotOutliveIt) {
    int resumed = 0;
    auto* go = GameObject::Create("Dying");
    go->AddComponent<LastWords>()->resumed = &resumed;
    // The child starts a routine of its own during the same destruction, so clearing up after the
    // root alone would not be enough.
    GameObject::Create("Child", go->transform)->AddComponent<LastWords>()->resumed = &resumed;
    engine::Destroy(go);
    // The object goes at the end of the first step; the other two give a leftover routine the
    // chance to resume and be counted.
    harness.Step(3);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(LifecycleTest, RoutineStartedWhileItsComponentIsRemovedDoesNotOutliveIt) {
    int resumed = 0;
    auto* go = GameObject::Create("Hero");
    auto* words = go->AddComponent<LastWords>();
    words->resumed = &resumed;
    // The object lives on here, so the routine has to end with its component and not with the
    // object.
    engine::Destroy(words);
    harness.Step(3);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
    EXPECT_TRUE(go->IsAlive());
}

}  // namespace
