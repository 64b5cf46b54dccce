/*
 * Drives scene switches through the frame loop and checks which objects, hooks and routines come
 * through them. The fixture registers two scene builders whose root objects write their lifecycle
 * hooks into a shared journal; a typical test loads one scene, spawns extra objects, asks for the
 * other and steps the harness. A requested switch happens at the end of a stepped frame, so
 * assertions before and after a step see different scenes. Some routines write through pointers to
 * a test's local flags, so they have to be gone before that test's body returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/HookLog.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;
using engine::SceneManager;
using enginetest::HookLog;
using ::testing::ElementsAre;

namespace {

// Placed as a local inside a coroutine, it reports when the coroutine's frame is destroyed,
// because destroying a suspended coroutine runs the destructors of its live locals. The bool
// pointed to must outlive the routine.
struct ScopeFlag {
    bool* destroyed;
    ~ScopeFlag() { *destroyed = true; }
};

class SceneWaiter : public engine::Component {
public:
    // Stays -1 until AwaitLoad resumes; no real frame matches it, since frames count up from 0.
    int64_t resumedOnFrame = -1;
    std::string sceneSeen;
    int ticks = 0;

    // The shared_ptr is taken by value so that the coroutine's own frame keeps the operation alive
    // while it is suspended on *load.
    engine::Routine AwaitLoad(std::shared_ptr<engine::AsyncOperation> load) {
        co_await engine::WaitFor(*load);
        resumedOnFrame = engine::Time::frameCount();
        sceneSeen = SceneManager::GetActiveSceneName();
    }
    engine::Routine Tick(bool* freed) {
        // The loop below has no exit, so the flag is set only when something outside destroys the
        // suspended routine.
        ScopeFlag flag{freed};
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    // Asks for the next scene and goes on waiting, as a menu's "play" routine does.
    engine::Routine LeaveFor(std::string scene, bool* freed) {
        ScopeFlag flag{freed};
        co_await engine::NextFrame();
        // This only files the request. The routine runs on into the loop and is suspended there
        // when the switch comes at the end of the frame.
        SceneManager::LoadScene(scene);
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};

class ScenesTest : public ::testing::Test {
protected:
    ScenesTest() {
        // Registrations are static and outlast a fixture. Clearing them first also makes Menu the
        // first one registered, which the FirstRegistered() check relies on.
        SceneManager::ForgetScenes();
        std::vector<std::string>* j = &journal;
        SceneManager::Register("Menu", [j] { GameObject::Create("MenuRoot")->AddComponent<HookLog>(j); });
        SceneManager::Register("Arena", [j] {
            auto* root = GameObject::Create("ArenaRoot");
            root->AddComponent<HookLog>(j);
        });
    }
    // A destructor body runs before the members are destroyed, so the builders holding a pointer
    // to the journal are dropped first, then the harness goes, then the journal.
    ~ScenesTest() override { SceneManager::ForgetScenes(); }

    std::vector<std::string> journal;  // outlives the harness, whose reset still runs OnDestroy
    enginetest::EngineHarness harness;
};

TEST_F(ScenesTest, ScenesAreBuiltByNameAndReplaceTheActiveOne) {
    EXPECT_TRUE(SceneManager::Has("Arena"));
    EXPECT_FALSE(SceneManager::Has("Shop"));
    EXPECT_EQ(SceneManager::FirstRegistered(), "Menu");

    harness.LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    // No builder made this object, but it was created while Menu was active, so it belongs to that
    // scene and has to leave with it. The clear below drops its Awake and OnEnable notes.
    GameObject::Create("SpawnedAtRunTime")->AddComponent<HookLog>(&journal);
    journal.clear();

    SceneManager::LoadScene("Arena");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu") << "a load takes effect at the end of the frame";
    // The old scene is torn down completely before the new one is built, and ArenaRoot gets only
    // Awake and OnEnable here; its Start waits for the next frame.
    harness.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Arena");
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("SpawnedAtRunTime"), nullptr);
    EXPECT_NE(GameObject::Find("ArenaRoot"), nullptr);
    // The frame holds a fixed step, so both start before it.
    EXPECT_THAT(journal, ElementsAre("MenuRoot.Start", "SpawnedAtRunTime.Start", "MenuRoot.Update",
                                     "SpawnedAtRunTime.Update", "MenuRoot.LateUpdate", "SpawnedAtRunTime.LateUpdate",
                                     "MenuRoot.OnDisable", "MenuRoot.OnDestroy", "SpawnedAtRunTime.OnDisable",
                                     "SpawnedAtRunTime.OnDestroy", "ArenaRoot.Awake", "ArenaRoot.OnEnable"));
}

TEST_F(ScenesTest, ReloadingASceneBuildsItAfresh) {
    harness.LoadScene("Arena");
    // The rebuilt root has the same name, so finding it by name cannot tell a rebuild from a
    // survivor. The Ref tracks the original object and turns false once that is destroyed.
    engine::Ref<GameObject> before(GameObject::Find("ArenaRoot"));
    harness.LoadScene("Arena");
    EXPECT_FALSE(before);
    EXPECT_NE(GameObject::Find("ArenaRoot"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneIsLoggedAndItsOperationFails) {
    harness.LoadScene("Menu");
    enginetest::LogCapture log;
    auto operation = SceneManager::LoadSceneAsync("Nowhere");
    // The failure is known at once, without a frame passing. The later step shows that no switch
    // was left pending.
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->succeeded());
    EXPECT_TRUE(log.Contains("Nowhere"));
    harness.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
}

TEST_F(ScenesTest, AsyncLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    harness.LoadScene("Menu");
    auto* loader = GameObject::Create("Loader");
    // Without this the loader, and with it the waiting routine, would be destroyed by the very
    // switch it waits for.
    SceneManager::DontDestroyOnLoad(loader);
    auto* waiter = loader->AddComponent<SceneWaiter>();

    auto load = SceneManager::LoadSceneAsync("Arena");
    // Has to be set before the load reaches its end, or the switch would happen during the steps
    // below.
    load->allowSceneActivation = false;
    int completions = 0;
    load->completed = [&completions](engine::AsyncOperation&) { ++completions; };
    waiter->StartCoroutine(waiter->AwaitLoad(load));

    harness.Step();
    // One frame brings half of the 0.9 ceiling; the ten further frames show that progress holds
    // there instead of creeping on.
    EXPECT_FLOAT_EQ(load->progress(), 0.45f);
    harness.Step(10);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");

    load->allowSceneActivation = true;
    harness.Step();
    const int64_t activatedOn = engine::Time::frameCount();
    EXPECT_TRUE(load->succeeded());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Arena");
    // Activation comes at the end of the frame, after the routines have had their turn, so the
    // waiter resumes one frame later, when Arena is already active.
    EXPECT_EQ(waiter->resumedOnFrame, -1);
    harness.Step();
    EXPECT_EQ(waiter->resumedOnFrame, activatedOn + 1);
    EXPECT_EQ(waiter->sceneSeen, "Arena");
}

TEST_F(ScenesTest, KeptObjectsSurviveASwitchWithTheirChildrenAndRoutines) {
    harness.LoadScene("Menu");
    auto* keeper = GameObject::Create("Keeper");
    auto* child = GameObject::Create("KeeperChild", keeper->transform);
    SceneManager::DontDestroyOnLoad(child);  // keeps the whole hierarchy it belongs to
    auto* waiter = child->AddComponent<SceneWaiter>();
    bool keptFreed = false;
    waiter->StartCoroutine(waiter->Tick(&keptFreed));
    // Created without being kept, this one is the control: the same routine on an object of the
    // old scene must be freed by the switch.
    auto* doomed = GameObject::Create("Doomed")->AddComponent<SceneWaiter>();
    bool doomedFreed = false;
    doomed->StartCoroutine(doomed->Tick(&doomedFreed));
    EXPECT_EQ(keeper->sceneHandle(), engine::World::kPersistentScene);

    harness.LoadScene("Arena");
    EXPECT_TRUE(doomedFreed);
    EXPECT_FALSE(keptFreed);
    EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), child);
    // Only the difference counts from here: one tick per frame, so two more after two steps.
    const int ticks = waiter->ticks;
    harness.Step(2);
    EXPECT_EQ(waiter->ticks, ticks + 2);

    harness.LoadScene("Menu");
    EXPECT_EQ(GameObject::Find("Keeper"), keeper) << "kept across every later switch";
    // Ends the routine while keptFreed is still in scope; otherwise the harness reset would write
    // to it after the test body has returned.
    waiter->StopAllCoroutines();
    EXPECT_TRUE(keptFreed);
}

TEST_F(ScenesTest, SwitchAskedFromARunningRoutineEndsThatRoutine) {
    harness.LoadScene("Menu");
    auto* menu = GameObject::Create("PlayButton")->AddComponent<SceneWaiter>();
    bool freed = false;
    menu->StartCoroutine(menu->LeaveFor("Arena", &freed));
    // One frame does it all: the routine resumes, asks for Arena, suspends again and is destroyed
    // with its scene.
    harness.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Arena");
    EXPECT_TRUE(freed);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(ScenesTest, OnDestroyOfTheOldSceneMayDestroyAKeptObject) {
    class Owner : public engine::Component {
    public:
        engine::Ref<GameObject> companion;
        // Runs in the middle of the switch, so it queues a destruction while the old scene is
        // already being torn down. That request must still be honoured within the same frame.
        void OnDestroy() override { engine::Destroy(companion.get()); }
    };
    harness.LoadScene("Menu");
    auto* companion = GameObject::Create("Companion");
    SceneManager::DontDestroyOnLoad(companion);
    GameObject::Create("Owner")->AddComponent<Owner>()->companion = companion;
    engine::Ref<GameObject> ref(companion);

    harness.LoadScene("Arena");
    EXPECT_FALSE(ref) << "gone by the end of the frame that switched";
}

TEST_F(ScenesTest, ObjectSpawnedWhileTheOldSceneIsTornDownGoesWithIt) {
    class LeavesDebris : public engine::Component {
    public:
        std::vector<std::string>* journal = nullptr;
        void OnDestroy() override { GameObject::Create("Debris")->AddComponent<HookLog>(journal); }
    };
    harness.LoadScene("Menu");
    // The journal has to be set before the switch, because OnDestroy hands the pointer on to the
    // debris.
    GameObject::Create("Crate")->AddComponent<LeavesDebris>()->journal = &journal;
    journal.clear();

    harness.LoadScene("Arena");
    EXPECT_EQ(GameObject::Find("Debris"), nullptr);
    // Only these two notes matter, so the matcher leaves their order and the other notes open.
    // Debris is fully awakened and then destroyed within the same switch.
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"Debris.Awake", "Debris.OnDestroy"}));
    journal.clear();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("ArenaRoot.Start", "ArenaRoot.Update", "ArenaRoot.LateUpdate"))
        << "nothing of the old scene runs on";
}

TEST_F(ScenesTest, DebrisThatAlwaysLeavesMoreDebrisCannotHangTheSwitch) {
    class Hydra : public engine::Component {
    public:
        // Each destroyed head leaves a new one, so a teardown that repeated until nothing was left
        // would not end. The switch has to give up at some point, log an error and still activate
        // Arena.
        void OnDestroy() override { GameObject::Create("Head")->AddComponent<Hydra>(); }
    };
    harness.LoadScene("Menu");
    GameObject::Create("Head")->AddComponent<Hydra>();
    enginetest::LogCapture log;
    harness.LoadScene("Arena");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Arena");
    EXPECT_TRUE(log.Contains("error"));
}

TEST_F(ScenesTest, UnloadUnusedAssetsIsCountedAndFinishesAtTheEndOfTheFrame) {
    auto unload = SceneManager::UnloadUnusedAssets();
    EXPECT_EQ(SceneManager::unloadUnusedAssetsRequests(), 1);
    // The request is counted immediately, but the operation completes only with the frame. The
    // count is engine state and goes back to 0 on a reset.
    EXPECT_FALSE(unload->isDone());
    harness.Step();
    EXPECT_TRUE(unload->succeeded());
    engine::Engine::Reset();
    EXPECT_EQ(SceneManager::unloadUnusedAssetsRequests(), 0);
}

}  // namespace
