#include <functional>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "flow/loading/LoadingScene.h"
#include "tests/flow/loading/LoadingFixture.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

// The fight scene reached as the game reaches it: through the loading overlay's switch,
// with a stand-in home scene to go back to.
class ThroughTheSwitchTest : public MatchTest {
protected:
    LoadingScene* overlay = nullptr;

    void SetUp() override {
        MatchTest::SetUp();
        engine::SceneManager::Register(LoadingScene::kHomeScene, [] { engine::GameObject::Create("Home"); });
        overlay = loadingtest::CreateOverlay();
        ASSERT_EQ(ObjectPooling::LoadingScene.get(), overlay);
    }

    // Switches to the fight for the mode and steps until the condition holds (at most 10 s);
    // returns the scenes in the order they became active.
    std::vector<std::string> SwitchToFight(FightMode mode, const std::function<bool()>& until) {
        holder->fightMode = mode;
        overlay->LoadNewScene(LoadingScene::kGamePlay);
        std::vector<std::string> active{engine::SceneManager::GetActiveSceneName()};
        EXPECT_TRUE(harness.StepUntil(
            [&] {
                const std::string scene = engine::SceneManager::GetActiveSceneName();
                if (active.back() != scene) active.push_back(scene);
                return until();
            },
            600));
        return active;
    }
    bool BackHome() const {
        return engine::SceneManager::GetActiveSceneName() == LoadingScene::kHomeScene && !overlay->IsLoading();
    }
};

TEST_F(ThroughTheSwitchTest, AFighterTemplateThatCannotLoadSendsThePlayerHomeThroughTheClaimInterstitial) {
    // The training opponent is fighter 72, built from its normal form 71.
    engine::Settings::Set("failTemplates", engine::Settings::Json::array({"Npc/71"}));
    enginetest::LogCapture log;
    const std::vector<std::string> scenes = SwitchToFight(FightMode::Training, [this] { return BackHome(); });

    EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "GamePlay", "HomeScene"}));
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::Claim});
    EXPECT_TRUE(log.Contains("error: Instantiate: the template \"Npc/71\" is made to fail")) << log.All();
    EXPECT_TRUE(
        log.Contains("error: Fight: the template \"Npc/71\" could not be instantiated; back to the home screen"))
        << log.All();
    EXPECT_FALSE(overlay->IsLoading());
    EXPECT_EQ(overlay->cgThis->alpha, 0);
}

TEST_F(ThroughTheSwitchTest, TheFightTakesThePlayersFighterAsTheSwitchResolvedIt) {
    // A custom hero pick in story: past level 17 the switch makes it the form of the
    // player's class, 192 (Ninja), whose own record is still locked.
    Own(1);
    hub->storyData.characterSelect = CharacterID::Custom;
    hub->storyData.maxIndexOpen = 20;
    hub->storyData.isFirstWins.assign(30, true);
    hub->UserEmpty.indexClass = 1;
    hub->UserEmpty.strCustomName = "Hero";
    ASSERT_NE(hub->GetDataCollectElementById(192)->unlockType, UnlockType::None);
    // The set-up reads the pick in the frame the fight scene starts.
    SwitchToFight(FightMode::StoryMode, [] { return static_cast<bool>(GameManager::THIS); });
    manager = GameManager::THIS.get();
    EXPECT_EQ(hub->idPlayerChoose, 192);
    EXPECT_EQ(manager->idPlayer, 192);
    EXPECT_EQ(manager->elementDataPlayer.name, CharacterID::CustomNinjaForm);
    EXPECT_EQ(manager->txtPlayerName->text, "Hero");
}

}  // namespace
