/*
 * Checks how a match is set up: both fighters are created frozen and without targets, and after
 * the intro they are bound to each other, the controls unlock and the round timer starts. Some
 * modes change that path, as a story dialogue or the tutorial holds the fight, and a fighter that
 * cannot be made ends it with a return home. Starting a match also counts the play quests and logs
 * an analytics event. The picks and hub data a test relies on are set before StartMatch, since the
 * set-up reads them while the scene starts.
 */
#include "engine/anim/SkeletonGraphic.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "engine/sdk/Services.h"
#include "engine/settings/Settings.h"
#include "modes/story/StoryConversation.h"
#include "modes/tutorial/ControllerPhaseTutorial.h"
#include "modes/tutorial/TutorialController.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

using SetupTest = MatchTest;

TEST_F(SetupTest, CreatesBothFightersFrozenAndBindsThemAfterTheIntro) {
    StartMatch(FightMode::VersusMode);
    PlayerController* player = Player();
    NPCController* npc = Npc();
    EXPECT_EQ(player->transform->position().x, manager->startTranformPlayer->position().x);
    EXPECT_EQ(npc->transform->position().x, manager->startTranformNpc->position().x);
    EXPECT_TRUE(player->isFreezeeControll);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_EQ(player->targetTranform.get(), nullptr);
    EXPECT_TRUE(manager->objLockController->activeSelf());
    EXPECT_TRUE(manager->skeletonStartGame->gameObject->activeSelf());
    // The camera already has its two targets here, although the fighters get theirs only after the
    // intro.
    EXPECT_EQ(manager->multiTargetCamera->targets().size(), 2u);

    ASSERT_TRUE(StepToFight());
    EXPECT_EQ(player->targetTranform.get(), npc->transform);
    EXPECT_EQ(npc->targetTranform.get(), player->transform);
    EXPECT_FALSE(manager->skeletonStartGame->gameObject->activeSelf());
    EXPECT_TRUE(manager->cameraCinematics->enabled());
    // The starting health is the measure for the story mission that asks for more than half of it
    // at the end.
    EXPECT_EQ(manager->healthPlayerStart, player->currentHealth);
    EXPECT_EQ(manager->idPlayer, kPlayerId);
}

TEST_F(SetupTest, WaitsForBothFightersBeforeBinding) {
    StartMatch(FightMode::VersusMode);
    // Takes the opponent away from the manager without destroying it, as if it had not been
    // created yet; the raw pointer is kept to put it back.
    engine::GameObject* late = manager->objNPC.get();
    manager->objNPC = nullptr;
    harness.StepSeconds(3);
    EXPECT_EQ(Player()->targetTranform.get(), nullptr);
    EXPECT_TRUE(manager->objLockController->activeSelf());
    EXPECT_FALSE(manager->isTimerRunning());

    manager->objNPC = late;
    // One frame is enough, so the intro had already run out during the 3 s and only the missing
    // fighter was holding the fight.
    harness.Step();
    EXPECT_EQ(Player()->targetTranform.get(), late->transform);
    EXPECT_TRUE(manager->isTimerRunning());
    EXPECT_FALSE(manager->objLockController->activeSelf());
}

TEST_F(SetupTest, AFighterTemplateThatCannotLoadSendsThePlayerHome) {
    // A boss-hunt opponent is made from its own id, here one whose template fails to load.
    hub->idNpcChoose = 150;
    engine::Settings::Set("failTemplates", engine::Settings::Json::array({"Npc/150"}));
    enginetest::LogCapture log;
    // The scene is loaded by hand because StartMatch asserts that both fighters appear, and here
    // the opponent never does.
    holder->fightMode = FightMode::BossHun;
    harness.LoadScene("GamePlay");
    manager = GameManager::THIS.get();
    harness.StepSeconds(3);
    EXPECT_TRUE(log.Contains("could not be instantiated; back to the home screen"));
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::Claim});
    EXPECT_EQ(manager->objNPC, nullptr);
    // The player's fighter is still made, but with no opponent it is never bound: it has no
    // target, stays frozen and the timer does not start.
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->targetTranform.get(), nullptr);
    EXPECT_TRUE(Player()->isFreezeeControll);
    EXPECT_FALSE(manager->isTimerRunning());
}

TEST_F(SetupTest, MirrorMatchShowsTheArrows) {
    // Fighter 12 stands on both sides, and the flag has to be set on both controllers, not just on
    // one.
    hub->idNpcChoose = kPlayerId;
    StartMatch(FightMode::VersusMode);
    ASSERT_TRUE(StepToFight());
    EXPECT_TRUE(Player()->isSamePlayer);
    EXPECT_TRUE(Npc()->isSamePlayer);
}

TEST_F(SetupTest, StoryLevelNeverWonOpensTheDialogueFirst) {
    hub->storyData.currentMapOpen = 0;
    // With no level won, map 0 counts as never won, which is what makes the match open with its
    // conversation.
    hub->storyData.isFirstWins.assign(10, false);
    ASSERT_FALSE(hub->storyDataConstance.elementStoryData.empty());
    // A single line, so that one press of BtnNext ends the dialogue and lets the fight begin.
    hub->storyDataConstance.elementStoryData[0].listConversationStart.resize(1);
    StartMatch(FightMode::StoryMode);
    harness.Step();
    ASSERT_NE(StoryConversation::THIS, nullptr);
    EXPECT_TRUE(engine::UiDriver::IsShown("StoryConversation/Panel"));
    // The fight waits for the line to be read.
    harness.StepSeconds(3);
    EXPECT_FALSE(manager->isTimerRunning());
    ASSERT_TRUE(engine::UiDriver::Click("StoryConversation/Panel/BtnNext"));
    ASSERT_TRUE(StepToFight());
    EXPECT_TRUE(manager->isTimerRunning());
}

TEST_F(SetupTest, TutorialFightsTheScenesOwnOpponentAndOpensWithTheNarratorsFirstLine) {
    // SetUp marks the tutorial as done, so the key has to go before the tutorial can run.
    engine::PlayerPrefs::DeleteKey("Tutorial");
    StartMatch(FightMode::Tutorial);
    EXPECT_NE(manager->controllerPhaseTutorial, nullptr);
    EXPECT_EQ(manager->controllerPhaseTutorial->gameObject, manager->objNPC.get());
    harness.Step();
    ASSERT_NE(TutorialController::THIS, nullptr);
    EXPECT_TRUE(TutorialController::THIS->objPanelConversation->activeSelf());
    EXPECT_EQ(TutorialController::THIS->stepConversation, 0);
    // Unlike in a versus match, the fighters are bound while the controls are still locked.
    EXPECT_EQ(Player()->targetTranform.get(), Npc()->transform);
    // The guided part holds the fight: no intro, no round timer.
    harness.StepSeconds(2);
    EXPECT_FALSE(manager->isTimerRunning());
    EXPECT_TRUE(manager->objLockController->activeSelf());
    EXPECT_FALSE(Player()->isCompleteTutorial);
}

TEST_F(SetupTest, CountsThePlayQuestOfTheMode) {
    QuestAchievementElement* quest = hub->questData.GetQuestAchievementById(QuestAchievementEnum::QuestVersus1Time);
    QuestAchievementElement* achievement =
        hub->achievementData.GetQuestAchievementById(QuestAchievementEnum::AchieVersus10Time);
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(achievement, nullptr);
    // Copied as plain numbers, since the pointers may no longer lead to these goals once the match
    // has started.
    const float questBefore = quest->numberMissionComplete;
    const float achievementBefore = achievement->numberMissionComplete;
    StartMatch(FightMode::VersusMode);
    // A quest reaching its target moves up its list: look it up again.
    quest = hub->questData.GetQuestAchievementById(QuestAchievementEnum::QuestVersus1Time);
    achievement = hub->achievementData.GetQuestAchievementById(QuestAchievementEnum::AchieVersus10Time);
    EXPECT_EQ(quest->numberMissionComplete, questBefore + 1);
    EXPECT_EQ(achievement->numberMissionComplete, achievementBefore + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRST_TIME_PLAY"), 1);
}

TEST_F(SetupTest, TheMatchStartIsLoggedUnderTheNameOfItsLevelOrDifficulty) {
    struct Case {
        FightMode mode;
        const char* event;
    };
    // Map index 4 counts from zero, so it is logged as level 5, padded to 005. The other two names
    // end in a difficulty, each from its own field: versusMode for versus, currentDifficult for
    // the tournament.
    const Case cases[] = {{FightMode::StoryMode, "STORY_PLAY_LEVEL_005"},
                          {FightMode::VersusMode, "VERSUS_PLAY_MODE_Hard"},
                          {FightMode::Tourament, "TOURNAMENT_PLAY_MODE_Extreme"}};
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsLogEvent>();
    // Each case loads the fight scene again, and the analytics object has to outlive those loads.
    engine::SceneManager::DontDestroyOnLoad(analytics->gameObject);
    harness.Step();  // it registers on its first frame
    ASSERT_EQ(ObjectPooling::AnalyticsLogEvent.get(), analytics);
    analytics->InitializeAnalytics();
    hub->storyData.currentMapOpen = 4;
    hub->storyData.isFirstWins.assign(10, true);
    hub->UserEmpty.versusMode = ModeNpc::Hard;
    hub->touramentData.currentDifficult = ModeNpc::Extreme;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Events pile up over the cases, so each case is judged by its growth: exactly one new
        // event, and it is the last.
        const size_t before = engine::Services::LocalAnalytics().events().size();
        StartMatch(c.mode);
        const auto events = engine::Services::LocalAnalytics().events();
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back().name, c.event);
    }
}

TEST_F(SetupTest, AQuestGoalMissingFromThePlayersListIsAnErrorTheHubDoesNotSilence) {
    auto& goals = hub->questData.listQuestAchievementElement;
    // Only the player's own list loses the goal, so the match start tries to count a play towards
    // a goal that is not there.
    std::erase_if(goals, [](const QuestAchievementElement& goal) {
        return goal.questAchievementEnum == QuestAchievementEnum::QuestVersus1Time;
    });
    // The check below means something only while diagnostics are off: the error has to come
    // through all the same.
    ASSERT_FALSE(engine::Log::DiagnosticsEnabled()) << "the hub has switched the diagnostic log off";
    enginetest::LogCapture log;
    StartMatch(FightMode::VersusMode);
    EXPECT_TRUE(log.Contains("error: Quest progress: no goal 5; the progress is lost")) << log.All();
}

TEST_F(SetupTest, TheNotEnoughManaNoticeShowsOnceAtATime) {
    StartMatch(FightMode::VersusMode);
    manager->ShowNotEnoughMana();
    EXPECT_EQ(manager->txtNotEnoughMana->color.a, 1);
    harness.StepSeconds(0.5);
    // A second press while the notice shows does not start it again.
    manager->ShowNotEnoughMana();
    // Counted from the first press this is 0.5 + 0.45 = 0.95 s, when the notice is gone. Had the
    // second press restarted it, the notice would be only 0.45 s old and still showing.
    harness.StepSeconds(0.45);
    EXPECT_EQ(manager->txtNotEnoughMana->color.a, 0);
    // The block lasts only as long as the notice, so a press after it has gone shows it again.
    manager->ShowNotEnoughMana();
    EXPECT_EQ(manager->txtNotEnoughMana->color.a, 1);
}

}  // namespace
