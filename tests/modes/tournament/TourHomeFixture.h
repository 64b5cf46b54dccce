#pragma once

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/Random.h"
#include "engine/sdk/Services.h"
#include "engine/ui/UiDriver.h"
#include "modes/tournament/TouramentController.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/home/HomeFixture.h"

namespace tourtest {

constexpr int kPlayer = 12;  // owned from the first run

// The home scene the game builds, with an analytics component, and a tournament bracket
// reached through the mode panel as the player reaches it.
class TourHomeTest : public hometest::HomeTest {
protected:
    AnalyticsLogEvent* analytics = nullptr;

    void SetUp() override {
        analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsLogEvent>();
        engine::SceneManager::DontDestroyOnLoad(analytics->gameObject);
        harness.Step();
        analytics->InitializeAnalytics();
        engine::Random::InitState(20);
        OpenFreshHome();
    }

    TouramentData& Bracket() const { return hub->touramentData; }
    TouramentController* Panel() const { return HomeTest::Panel<TouramentController>("TouramentUIPanel"); }

    // What the fighter selection's Go does for a new tournament.
    void StartBracket(ModeNpc difficulty = ModeNpc::Hard) {
        Bracket().characterSelect = static_cast<CharacterID>(kPlayer);
        Bracket().currentDifficult = difficulty;
        Bracket().isFirtClickGoTourament = true;
        Bracket().SetWave1_16();
    }
    // The home screen after a match: the mode panel and the bracket reopen.
    void BackHomeAfterMatch() {
        match->fightMode = FightMode::Tourament;
        OpenHome();
    }
    // The player's match of the current wave, recorded as the fight scene records it.
    void PlayMatch(bool isWin) {
        Bracket().SetWinLose(isWin);
        BackHomeAfterMatch();
    }
    // A new run of the game: every record as the store holds it.
    void Restart() {
        hub->LoadTouramentData();
        hub->LoadUserEmpty();
        hub->LoadAchievementData();
        BackHomeAfterMatch();
    }
    float AchievementProgress() {
        return hub->achievementData.GetQuestAchievementById(QuestAchievementEnum::AchieWinLoseTournament10Time)
            ->numberMissionComplete;
    }
    size_t Events(const std::string& name) const {
        size_t count = 0;
        for (const auto& event : engine::Services::LocalAnalytics().events()) count += event.name == name ? 1 : 0;
        return count;
    }
};

}  // namespace tourtest
