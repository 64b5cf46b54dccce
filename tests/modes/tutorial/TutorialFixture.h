#pragma once

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/sdk/LocalAnalyticsService.h"
#include "engine/sdk/Services.h"
#include "engine/ui/UiDriver.h"
#include "fight/FightServices.h"
#include "flow/loading/LoadingScene.h"
#include "modes/tutorial/ControllerPhaseTutorial.h"
#include "modes/tutorial/TutorialController.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/loading/LoadingFixture.h"
#include "tests/flow/match/MatchFixture.h"

// The first-run tutorial fight: no "Tutorial" key, the tutorial's Talvo (6) as the player,
// the scene's own tutorial opponent, the loading overlay to go home through and the
// analytics that the tutorial logs to.
class TutorialTest : public MatchTest {
protected:
    static constexpr int kTalvo = 6;
    static constexpr const char* kNext = "Tutorial/Conversation/BtnNextState";

    LoadingScene* overlay = nullptr;

    void SetUp() override {
        MatchTest::SetUp();
        engine::PlayerPrefs::DeleteKey("Tutorial");
        Own(kTalvo);
        hub->idPlayerChoose = kTalvo;
        hub->UserEmpty.characterSelect = static_cast<CharacterID>(kTalvo);
        engine::SceneManager::Register(LoadingScene::kHomeScene, [] { engine::GameObject::Create("Home"); });
        overlay = loadingtest::CreateOverlay();
        auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsLogEvent>();
        engine::SceneManager::DontDestroyOnLoad(analytics->gameObject);
        harness.Step();  // both register on their first frame
        analytics->InitializeAnalytics();
    }

    // The tutorial fight, up to its first line being typed.
    void StartTutorial() {
        StartMatch(FightMode::Tutorial);
        harness.Step();
        ASSERT_NE(TutorialController::THIS, nullptr);
    }

    TutorialController* tutorial() const { return TutorialController::THIS.get(); }
    bool StepOpen() const { return tutorial()->objPanelStepOption->activeSelf(); }
    bool LineShown() const { return tutorial()->objPanelConversation->activeSelf(); }
    static void Hook(const std::string& step) { FightServices::TutorialStep(step); }

    static size_t Logged(const std::string& event) {
        const auto events = engine::Services::LocalAnalytics().events();
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [&](const auto& logged) { return logged.name == event; }));
    }

    // Waits for the line to be typed and taps it away.
    void TapLine() {
        harness.StepSeconds(1.1);
        ASSERT_TRUE(engine::UiDriver::Click(kNext));
    }
    // Taps lines until a step is open.
    void TapToStep() {
        for (int i = 0; i < 30 && !StepOpen(); ++i) TapLine();
        ASSERT_TRUE(StepOpen());
    }
    // Does what the open step asks, as the fight core (or the range marker) reports it, and
    // waits out the step's delayed completion.
    void CompleteOpenStep() {
        const int step = tutorial()->stepTutorial;
        const char* hooks[] = {nullptr,
                               "ConditionAttack",
                               "ConditionBlock",
                               "ConditionDash",
                               "ConditionPowerUp1",
                               "ConditionKiBlast",
                               "ConditionUltimate",
                               "ConditionAnotherSkill",
                               "ConditionPowerMax",
                               "ConditionTransition"};
        if (step == 0) {
            tutorial()->ConditionMove();
        } else {
            Hook(hooks[step]);
        }
        harness.StepSeconds(1.3);
    }
    // Plays the guided part until the step is open.
    void AdvanceTo(int step) {
        for (int guard = 0; guard < 20 && !(tutorial()->stepTutorial == step && StepOpen()); ++guard) {
            if (!StepOpen()) TapToStep();
            if (tutorial()->stepTutorial < step) CompleteOpenStep();
        }
        ASSERT_EQ(tutorial()->stepTutorial, step);
        ASSERT_TRUE(StepOpen());
    }
};
