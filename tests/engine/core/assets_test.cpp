/*
 * Checks how objects are built from templates registered under a string key, at once or through a
 * request that completes on a later frame, and how texts are read from a root folder. The
 * registry, the root and the failure test belong to Assets as a whole rather than to an instance,
 * so one test could affect the next. The first fixture therefore empties the registry before and
 * after its tests, and the second builds a folder of its own and points Assets at it. Requests
 * move forward when the harness steps a frame, so the tests count steps to tell when one is done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineHarness.h"

using engine::Assets;
using engine::GameObject;
namespace fs = std::filesystem;

namespace {

class Fighter : public engine::Component {
public:
    int hp = 0;
    // Stays -1 until Awake runs, which tells "never woke" apart from "woke with hp 0".
    int hpAtAwake = -1;
    void Awake() override { hpAtAwake = hp; }
};

// Asks for an asynchronous instance from its Update on one chosen frame.
class AsyncAsker : public engine::Component {
public:
    int64_t onFrame = 2;
    std::shared_ptr<engine::AsyncResult<GameObject*>> request;
    void Update() override {
        // The request is made in the middle of a frame, from inside a callback, which a test body
        // calling between two steps cannot do.
        if (engine::Time::frameCount() == onFrame) request = Assets::InstantiateAsync("Player/12");
    }
};

class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() {
        // Starts from an empty registry, whatever ran earlier in the same process.
        Assets::ForgetTemplates();
        // The builder sets hp after AddComponent returns, yet Awake must see 100, so the root has
        // to stay asleep until the builder is finished.
        Assets::RegisterTemplate("Player/12", [](GameObject& root) {
            root.AddComponent<Fighter>()->hp = 100;
            GameObject::Create("Shadow", root.transform);
        });
        // The last argument, false, leaves the finished instance inactive, so its Awake waits for
        // the caller to activate it.
        Assets::RegisterTemplate(
            "Npc/12", [](GameObject& root) { root.AddComponent<Fighter>()->hp = 80; }, false);
    }
    ~AssetsTest() override { Assets::ForgetTemplates(); }

    enginetest::EngineHarness harness;
};

TEST_F(AssetsTest, TemplatesAreInstantiatedByKey) {
    EXPECT_TRUE(Assets::HasTemplate("Player/12"));
    EXPECT_FALSE(Assets::HasTemplate("Player/13"));
    GameObject* player = Assets::Instantiate("Player/12");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->activeSelf());
    auto* fighter = player->GetComponent<Fighter>();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->hpAtAwake, 100) << "the template's fields are set before it wakes";
    EXPECT_NE(player->transform->Find("Shadow"), nullptr);

    GameObject* second = Assets::Instantiate("Player/12");
    EXPECT_NE(second, player) << "every call gives a new instance";
    EXPECT_EQ(player->name, "12") << "named without the key's folder, so Find can reach it";
    // Both instances are named "12" by now; the lookup gives the one created first.
    EXPECT_EQ(GameObject::Find("12"), player);
}

TEST_F(AssetsTest, InstantiateUnderAParentAtAWorldPlace) {
    auto* arena = GameObject::Create("Arena");
    // Moving the parent away from the origin makes world and local positions differ, so the checks
    // below can tell which one was set.
    arena->transform->SetPosition({100, 0, 0});
    GameObject* child = Assets::Instantiate("Player/12", arena->transform);
    EXPECT_EQ(child->transform->parent(), arena->transform);

    GameObject* placed =
        Assets::Instantiate("Player/12", {3, 4, 0}, engine::Quaternion::Euler(0, 0, 90), arena->transform);
    EXPECT_EQ(placed->transform->parent(), arena->transform);
    EXPECT_NEAR(placed->transform->position().x, 3, 1e-4f);
    EXPECT_NEAR(placed->transform->position().y, 4, 1e-4f);
    // The place given is in world space: 3 - 100 = -97 relative to the arena.
    EXPECT_NEAR(placed->transform->localPosition().x, -97, 1e-4f);
    EXPECT_NEAR(placed->transform->eulerAngles().z, 90, 1e-3f);
}

TEST_F(AssetsTest, InstanceOfAnInactiveTemplateIsInactiveUntilActivated) {
    GameObject* npc = Assets::Instantiate("Npc/12");
    ASSERT_NE(npc, nullptr);
    EXPECT_FALSE(npc->activeSelf());
    auto* fighter = npc->GetComponent<Fighter>();
    EXPECT_EQ(fighter->hpAtAwake, -1);
    // The caller's 55 replaces the template's 80 before the first activation, and Awake then reads
    // 55.
    fighter->hp = 55;
    npc->SetActive(true);
    EXPECT_EQ(fighter->hpAtAwake, 55);

    // The asynchronous path has to respect the inactive flag as well: the request succeeds, but
    // its object stays asleep.
    auto request = Assets::InstantiateAsync("Npc/12");
    harness.Step();
    ASSERT_TRUE(request->succeeded());
    EXPECT_FALSE(request->result->activeSelf());
}

TEST_F(AssetsTest, AsyncInstantiationCompletesOnALaterFrameNeverTheOneItWasAskedIn) {
    auto* asker = GameObject::Create("Asker")->AddComponent<AsyncAsker>();
    // The asker makes its request in the second of these frames. The single step further down is
    // the earliest one that may complete it.
    harness.Step(2);
    ASSERT_NE(asker->request, nullptr);
    EXPECT_FALSE(asker->request->isDone()) << "asked during frame 2, not done by its end";
    EXPECT_EQ(asker->request->result, nullptr);
    harness.Step();
    ASSERT_TRUE(asker->request->succeeded());
    EXPECT_NE(asker->request->result->GetComponent<Fighter>(), nullptr);

    // Asked from another operation's completion at the end of a frame: still a frame later.
    std::shared_ptr<engine::AsyncResult<GameObject*>> chained;
    auto first = Assets::InstantiateAsync("Player/12");
    // The callback runs inside the Step below and stores the second request in a local of this
    // test. That request must not be completed by the same pass that completed the first.
    first->completed = [&chained](engine::AsyncOperation&) { chained = Assets::InstantiateAsync("Player/12"); };
    harness.Step();
    ASSERT_TRUE(first->isDone());
    ASSERT_NE(chained, nullptr);
    EXPECT_FALSE(chained->isDone());
    harness.Step();
    EXPECT_TRUE(chained->succeeded());
}

TEST_F(AssetsTest, AsyncFramesSetHowLongAnOperationTakesAndZeroMakesItSynchronous) {
    // With 3, two steps leave the request pending and the third completes it.
    Assets::SetAsyncFrames(3);
    auto slow = Assets::InstantiateAsync("Player/12");
    harness.Step(2);
    EXPECT_FALSE(slow->isDone());
    harness.Step();
    EXPECT_TRUE(slow->isDone());

    // With 0 the request is already complete when the call returns, with its result filled in and
    // no step needed.
    Assets::SetAsyncFrames(0);
    auto now = Assets::InstantiateAsync("Player/12");
    EXPECT_TRUE(now->succeeded());
    EXPECT_NE(now->result, nullptr);

    // The reset brings back the default of one frame, so a changed delay does not carry over.
    engine::Engine::Reset();
    EXPECT_EQ(Assets::asyncFrames(), 1);
}

TEST_F(AssetsTest, AsyncInstanceWhoseParentIsGoneGoesToTheRoot) {
    auto* holder = GameObject::Create("Holder");
    auto request = Assets::InstantiateAsync("Player/12", holder->transform);
    // The parent was alive when the request was made and is given up before the frame that
    // completes it. The instance is still built, but at the root and with a warning.
    engine::Destroy(holder);
    enginetest::LogCapture log;
    harness.Step();
    ASSERT_TRUE(request->succeeded());
    EXPECT_EQ(request->result->transform->parent(), nullptr);
    EXPECT_TRUE(log.Contains("warning"));
}

TEST_F(AssetsTest, UnknownKeysAreLoggedAndGiveNothing) {
    enginetest::LogCapture log;
    EXPECT_EQ(Assets::Instantiate("Player/99"), nullptr);
    EXPECT_EQ(Assets::Instantiate("Player/99", {1, 1, 0}, engine::Quaternion::identity()), nullptr);
    auto request = Assets::InstantiateAsync("Player/99");
    engine::AssetReference reference("Player/99");
    // Asking whether the key is valid is a quiet query: it adds nothing to the error count checked
    // below.
    EXPECT_FALSE(reference.RuntimeKeyIsValid());
    auto load = reference.LoadAssetAsync();
    harness.Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->result, nullptr);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_FALSE(reference.IsLoaded());
    // Four errors for four attempts: two direct calls, one asynchronous instance and one
    // asynchronous load. A failed request still becomes done, so code waiting for it is not left
    // hanging.
    EXPECT_EQ(log.Count("error"), 4u) << log.All();
    EXPECT_TRUE(log.Contains("Player/99"));
}

TEST_F(AssetsTest, ATemplateMadeToFailFailsEveryLoadLikeAMissingOneAndOthersStillLoad) {
    // The function is given the key and answers true to make it fail. Here it picks out one key,
    // so "Npc/12" still loads between the failures.
    Assets::SetFailureTest([](const std::string& key) { return key == "Player/12"; });
    enginetest::LogCapture log;
    EXPECT_EQ(Assets::Instantiate("Player/12"), nullptr);
    EXPECT_EQ(Assets::Instantiate("Player/12", {1, 1, 0}, engine::Quaternion::identity()), nullptr);
    auto request = Assets::InstantiateAsync("Player/12");
    engine::AssetReference reference("Player/12");
    auto load = reference.LoadAssetAsync();
    GameObject* other = Assets::Instantiate("Npc/12");
    harness.Step();
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->result, nullptr);
    EXPECT_FALSE(load->succeeded());
    EXPECT_FALSE(reference.IsLoaded());
    EXPECT_NE(other, nullptr);
    EXPECT_EQ(log.Count("the template \"Player/12\" is made to fail"), 4u) << log.All();
    // The same count as for the specific message, so a forced failure logs one error and the
    // successful load logs none.
    EXPECT_EQ(log.Count("error"), 4u) << log.All();

    engine::Engine::Reset();
    EXPECT_EQ(Assets::Instantiate("Player/12"), nullptr) << "the test stays installed across a reset";
    // A reset does not take the function away, so it has to be removed by hand before the key
    // loads again.
    Assets::SetFailureTest(nullptr);
    EXPECT_NE(Assets::Instantiate("Player/12"), nullptr);
}

TEST_F(AssetsTest, AssetReferenceLoadsAsynchronouslyAndReleases) {
    engine::AssetReference reference("Player/12");
    EXPECT_EQ(reference.key(), "Player/12");
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    EXPECT_FALSE(reference.IsLoaded());
    EXPECT_FALSE(engine::AssetReference().RuntimeKeyIsValid());

    bool completed = false;
    auto load = reference.LoadAssetAsync();
    // Attaching the callback after the call is early enough, because the load completes in the
    // Step below and not inside LoadAssetAsync.
    load->completed = [&completed](engine::AsyncOperation& op) { completed = op.succeeded(); };
    EXPECT_FALSE(reference.IsLoaded());
    harness.Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(reference.IsLoaded());

    // Copied after loading, so it is usable without a load of its own.
    engine::AssetReference copy = reference;
    EXPECT_TRUE(copy.IsLoaded());
    GameObject* instance = copy.Instantiate();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance->GetComponent<Fighter>(), nullptr);
    auto request = copy.InstantiateAsync();
    harness.Step();
    EXPECT_TRUE(request->succeeded());

    // Released through the original, and the copy loses the asset too. Code that holds a copy
    // cannot count on it staying loaded.
    reference.ReleaseAsset();
    EXPECT_FALSE(copy.IsLoaded()) << "copies share one loaded state";
}

class TextResourcesTest : public ::testing::Test {
protected:
    // The process id in the name keeps test programs running at the same time out of each other's
    // folders.
    TextResourcesTest()
        : name_("engine_core_texts_" + std::to_string(::getpid())), root_(fs::path(::testing::TempDir()) / name_) {
        fs::create_directories(root_ / "Tables");
        fs::create_directories(root_ / "Texts");
        // A folder whose name looks like a text file: asking for "Folder" leads to it once the
        // extension is added, and it must not be taken for a text.
        fs::create_directories(root_ / "Folder.json");
        Write("Tables/skills.json", R"({"fireball":3})");
        Write("Texts/en.txt", "Hello");
        Write("plain", "no extension");
        // With both "both" and "both.json" present, the test can show that the exact name is
        // preferred to the one with an added extension.
        Write("Tables/both", "exact name");
        Write("Tables/both.json", "with extension");
        // Written next to the root, not in it, so that a path climbing out with ".." would reach a
        // real file if it were let through.
        Write("../" + name_ + "_outside.txt", "must not be read");
        Assets::SetRoot(root_.string());
    }
    ~TextResourcesTest() override {
        // With an error code these calls report failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(root_, ec);
        fs::remove(root_.parent_path() / (name_ + "_outside.txt"), ec);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test reads it. It does not create folders, so those must exist first.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }

    enginetest::EngineHarness harness;
    // Must stay declared before root_: members are initialised in the order of declaration, and
    // root_ is built from this name.
    std::string name_;
    fs::path root_;
};

TEST_F(TextResourcesTest, TextsAreReadByPathWithOrWithoutTheirExtension) {
    struct Case {
        const char* path;
        const char* text;
    };
    for (const Case& c : {Case{"Tables/skills", R"({"fireball":3})"}, Case{"Tables/skills.json", R"({"fireball":3})"},
                          Case{"Texts/en", "Hello"}, Case{"plain", "no extension"}, Case{"Tables/both", "exact name"},
                          Case{"Tables//skills", R"({"fireball":3})"}}) {
        // The fallback text turns a failed load into an ordinary mismatch that shows the path.
        EXPECT_EQ(Assets::LoadText(c.path).value_or("<none>"), c.text) << c.path;
    }
    EXPECT_EQ(Assets::Root(), root_.string());
}

TEST_F(TextResourcesTest, FailedLoadsAreLoggedAndGiveNothing) {
    // The climbing paths below name a file that exists, so they fail for leaving the root and not
    // for want of a file. The absolute path is refused although it points inside the root, and
    // "Tables/.." leads back to the root folder itself.
    const std::string outside = name_ + "_outside";
    for (const std::string& path :
         {std::string("Tables/missing"), std::string("Folder"), std::string(), "../" + outside,
          "Tables/../../" + outside + ".txt", root_.string() + "/plain", std::string("Tables/..")}) {
        // A new capture for each path, so an error logged for an earlier one cannot satisfy this
        // check.
        enginetest::LogCapture log;
        EXPECT_EQ(Assets::LoadText(path), std::nullopt) << path;
        EXPECT_TRUE(log.Contains("error")) << path;
    }
}

TEST_F(TextResourcesTest, EngineResetPutsTheAssetFolderBack) {
    engine::Engine::Reset();
    EXPECT_NE(Assets::Root(), root_.string());
}

}  // namespace
