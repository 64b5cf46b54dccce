/*
 * Covers the life of a switch: its timing frame by frame, what happens to requests made while one
 * runs, and what it prepares or releases around a fight. The tests read the overlay for progress,
 * the build counters and the active scene for the result, and the hub's effect pool, background
 * and boosts for side effects. A request made during a switch waits in one slot until that switch
 * completes. The last two tests follow the effect lists, which depend on the fighters the switch
 * resolved and on the match kind.
 */
#include "engine/core/SceneManager.h"
#include "fight/EffectPool.h"
#include "fight/EffectType.h"
#include "tests/flow/loading/LoadingFixture.h"

namespace loadingtest {
namespace {

using SwitchTest = LoadingTest;

// One record holds the state seen at the end of a step, so a whole switch can be compared as a
// list and a shift by a single frame shows up.
struct Frame {
    float fill;
    int homeBuilds;
    float alpha;
    bool loading;

    bool operator==(const Frame&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Frame. Without it a failed comparison would print raw bytes.
void PrintTo(const Frame& f, std::ostream* os) {
    *os << "{fill " << f.fill << ", built " << f.homeBuilds << ", alpha " << f.alpha << ", loading " << f.loading
        << "}";
}

TEST_F(SwitchTest, SceneActivatesOnceTheBarShowsNinetyAndCompletesAFrameAfterTheLoadIsDone) {
    Boot();
    // Boot has already built home once, so the frames record the difference: 0 until the scene
    // activates, then 1.
    const int built = homeBuilds;
    overlay->LoadNewScene(LoadingScene::kHomeScene);
    std::vector<Frame> frames;
    for (int i = 0; i < 5; ++i) {
        harness.Step();
        frames.push_back({overlay->sliderProgress->fillAmount, homeBuilds - built, Alpha(), overlay->IsLoading()});
    }
    // Two load frames reach 0.9; unheld, the scene would have activated at the end of the second.
    const std::vector<Frame> expected = {
        {0.0f, 0, 1, true},   // the frame's wait, the preparation, the load begins
        {0.45f, 0, 1, true},  //
        {0.9f, 1, 1, true},   // activation allowed, the scene activates at the frame's end
        {0.9f, 1, 1, true},   // the load is seen done
        {0.9f, 1, 0, false},  // completion
    };
    // Exact comparison of the fill works because the bar takes the values 0, 0.45 and 0.9
    // themselves. Opacity and the loading flag must change in the same, fifth frame, one after the
    // load is seen done.
    EXPECT_EQ(frames, expected);
    EXPECT_FALSE(overlay->cgThis->blocksRaycasts);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), LoadingScene::kHomeScene);
}

TEST_F(SwitchTest, TheOverlayCoversTheScreenWhileASwitchRuns) {
    Boot();
    // A full bar is set first so that the reset to 0 can be seen. No frame is stepped, so
    // LoadNewScene itself has to cover the screen before it returns.
    overlay->sliderProgress->fillAmount = 1;
    overlay->LoadNewScene(LoadingScene::kGamePlay);
    EXPECT_EQ(overlay->sliderProgress->fillAmount, 0);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(overlay->cgThis->blocksRaycasts);
}

TEST_F(SwitchTest, ASwitchAskedForWhileOneRunsIsHeldAndRunsOnceThatOneCompletes) {
    Boot();
    const int built = homeBuilds;
    overlay->LoadNewScene(LoadingScene::kGamePlay);
    // Two frames put the first switch under way but not at its end, which is when a second request
    // has to be held.
    harness.Step(2);
    overlay->LoadNewScene(LoadingScene::kHomeScene);
    EXPECT_EQ(overlay->heldScene(), LoadingScene::kHomeScene);
    EXPECT_EQ(homeBuilds, built);
    std::vector<std::string> active;
    ASSERT_TRUE(harness.StepUntil([&] {
        const std::string scene = engine::SceneManager::GetActiveSceneName();
        // A name is added only when it changes, which reduces the frames to the order of scenes.
        // Both parts of the condition below count: home is still active while the first switch
        // loads, so its name alone would end the wait at once.
        if (active.empty() || active.back() != scene) active.push_back(scene);
        return !overlay->IsLoading() && scene == LoadingScene::kHomeScene;
    }));
    EXPECT_EQ(active, (std::vector<std::string>{"HomeScene", "GamePlay", "HomeScene"}));
    EXPECT_EQ(fightBuilds, 1);
    EXPECT_EQ(homeBuilds, built + 1);
    EXPECT_TRUE(overlay->heldScene().empty());
    EXPECT_EQ(Alpha(), 0) << "the overlay stays up between the two and is hidden after the second";
}

// The data hub has switched the diagnostic log off: a dropped switch must still be told.
TEST_F(SwitchTest, ASwitchThatCannotRunIsDroppedWithAnError) {
    Boot();
    ASSERT_FALSE(engine::Log::DiagnosticsEnabled());
    // A third scene is needed because asking for the running one is refused, and replacing a held
    // request takes two other names.
    engine::SceneManager::Register("Third", [] { engine::GameObject::Create("Third"); });
    enginetest::LogCapture log;
    const int built = homeBuilds;
    overlay->LoadNewScene(LoadingScene::kGamePlay);
    harness.Step();
    overlay->LoadNewScene(LoadingScene::kGamePlay);
    EXPECT_TRUE(log.Contains("error: Scene switch to \"GamePlay\" dropped: the switch to it already runs"))
        << log.All();
    overlay->LoadNewScene(LoadingScene::kHomeScene);
    // The slot holds one request and the latest wins: home was waiting, is replaced by this one,
    // and the error names home as the scene dropped.
    overlay->LoadNewScene("Third");
    EXPECT_TRUE(log.Contains("error: Scene switch to \"HomeScene\" dropped: the switch to \"Third\" is asked for"))
        << log.All();
    ASSERT_TRUE(harness.StepUntil(
        [this] { return !overlay->IsLoading() && engine::SceneManager::GetActiveSceneName() == "Third"; }));
    // One fight build for two requests shows that the repeated one was not queued, and an
    // unchanged home count shows that the replaced one did not run.
    EXPECT_EQ(fightBuilds, 1);
    EXPECT_EQ(homeBuilds, built);
}

TEST_F(SwitchTest, GoingHomeReleasesTheFightPoolAndTheBoostsAndAFightToAFightKeepsThem) {
    Boot();
    UseSmallRoster();
    hub->storyData.characterSelect = CharacterID::C_11Mekron16Form;
    hub->idNpcChoose = 2;
    // The record has to be added after UseSmallRoster, which replaces the whole list, and before
    // the switch, which looks the pick up. Its normal form 13 is what brings a second set of
    // effects into the pool.
    hub->listElementDataCharacter.push_back(Fighter(14, kOwned, 13));
    Switch(LoadingScene::kGamePlay);
    harness.Step(30);
    EffectPool* pool = hub->effectPool;
    // A copy is taken because the pool's own list is compared with it after the next fight.
    const std::vector<EffectEnum> cached = pool->listEffectCache;
    EXPECT_FALSE(cached.empty());
    // Both forms of the player and the opponent are pooled.
    for (int id : {14, 13, 2}) {
        const auto stats = hub->dataCharacter.GetPrivateData(id);
        ASSERT_TRUE(stats);
        for (EffectEnum member : stats->listTagEffect) {
            EXPECT_NE(std::find(cached.begin(), cached.end(), member), cached.end()) << id;
        }
    }
    EXPECT_GT(pool->parrentPooling(EffectType::ForCharacter)->childCount(), 0);
    // The Ref lets the test notice the destruction of this background: it must be empty after the
    // next switch, while the hub's own field then holds a new one.
    const engine::Ref<engine::GameObject> background = hub->objCacheBg;
    ASSERT_TRUE(background);
    EXPECT_EQ(background->transform->parent(), hub->transform);
    EXPECT_GE(hub->indexMap, 0);
    EXPECT_LT(hub->indexMap, 5);

    Switch(LoadingScene::kGamePlay);
    EXPECT_EQ(pool->listEffectCache, cached) << "the next fight keeps the pool";
    EXPECT_FALSE(background) << "each switch releases the last background";
    EXPECT_TRUE(hub->objCacheBg);

    // All three are switched on because the check after going home fails if even one of them
    // survives.
    boost->isBoostAtk = boost->isBoostHp = boost->isBoostMp = true;
    // The count is read just before the switch, so requests from the earlier switches cannot
    // satisfy the comparison.
    const int unloads = engine::SceneManager::unloadUnusedAssetsRequests();
    Switch(LoadingScene::kHomeScene);
    EXPECT_TRUE(pool->listEffectCache.empty());
    EXPECT_EQ(pool->parrentPooling(EffectType::ForCharacter)->childCount(), 0);
    EXPECT_FALSE(boost->isBoostAtk || boost->isBoostHp || boost->isBoostMp);
    EXPECT_GT(engine::SceneManager::unloadUnusedAssetsRequests(), unloads);
    EXPECT_FALSE(hub->objCacheBg);
}

TEST_F(SwitchTest, SurvivalListsTheEffectsThePlayerKeepsAndTheOpponentDrops) {
    Boot();
    UseSmallRoster();
    hub->UserEmpty.characterIdSurvival = CharacterID::C_10PemmoForm;
    hub->survivalData.listRdCreep = {5};
    const std::vector<EffectEnum> player = hub->dataCharacter.GetPrivateData(12)->listTagEffect;
    const std::vector<EffectEnum> normal = hub->dataCharacter.GetPrivateData(11)->listTagEffect;
    ASSERT_FALSE(player.empty());
    // The opponent shares one effect with the player.
    for (auto& stats : hub->dataCharacter.listDataPrivate) {
        // Appending puts the shared effect at the end of the opponent's list, which is why
        // pop_back further down removes exactly that one. The opponent's list is read after this
        // loop so that it includes the addition.
        if (stats.name == CharacterID::C_4Talvo) stats.listTagEffect.push_back(player.front());
    }
    const std::vector<EffectEnum> opponent = hub->dataCharacter.GetPrivateData(5)->listTagEffect;
    Switch(LoadingScene::kGamePlay, FightMode::Survival);
    EXPECT_EQ(hub->idNpcChoose, 5);

    auto names = [](const std::vector<EffectEnum>& members) {
        std::vector<std::string> out;
        for (EffectEnum member : members) out.emplace_back(engine::EnumNames<EffectEnum>::Name(member));
        return out;
    };
    // The expected order is the effects of form 12 followed by those of normal form 11. If the
    // opponent has A and B and gains the player's P, the list to remove is A, B, since P is still
    // needed by the player.
    std::vector<std::string> kept = names(player);
    for (const std::string& name : names(normal)) kept.push_back(name);
    std::vector<std::string> dropped = names(opponent);
    dropped.pop_back();
    EXPECT_EQ(hub->effectPool->listEffectPlayer, kept);
    EXPECT_EQ(hub->effectPool->listEffectRemove, dropped);

    // Both lists are emptied by hand first, so anything found after the story fight would have
    // been put there by that switch.
    hub->effectPool->listEffectPlayer.clear();
    hub->effectPool->listEffectRemove.clear();
    Switch(LoadingScene::kGamePlay, FightMode::StoryMode);
    EXPECT_TRUE(hub->effectPool->listEffectPlayer.empty()) << "only survival lists them";
    EXPECT_TRUE(hub->effectPool->listEffectRemove.empty());
}

}  // namespace
}  // namespace loadingtest
