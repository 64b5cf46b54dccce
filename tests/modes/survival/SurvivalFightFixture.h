#pragma once

#include <string>
#include <vector>

#include "core/records/StaticValue.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/sdk/Services.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/loading/LoadingScene.h"
#include "modes/survival/WinLoseSurvivalController.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/match/SwitchingFightFixture.h"

namespace survivaltest {

// A survival run. The opponents after the first are fighters whose templates every install
// has: 9 for the elite rounds, 3 for the fighter rounds.
class SurvivalFightTest : public SwitchingFightTest {
protected:
    static constexpr int kElite = 9;
    static constexpr int kFighter = 3;

    WinLoseSurvivalController* result = nullptr;

    void SetUp() override {
        SwitchingFightTest::SetUp();
        hub->survivalData.listRdElite = {kElite};
        hub->survivalData.listRdCharacter = {kFighter};
    }

    void StartRun() {
        StartMatch(FightMode::Survival);
        result = GameManager::WinLoseSurvival.get();
        ASSERT_NE(result, nullptr);
    }
    // A run past its intro and the opponent's start wait: both fighters take damage.
    void StartRunFight() {
        StartRun();
        ASSERT_TRUE(StepToFight());
        harness.StepSeconds(0.35);
    }
    // The current opponent falls; true once the next one stands and the buff offer is open.
    bool BeatOpponent() {
        Npc()->GetHit(1e6f, false, false, 0, true);
        return harness.StepUntil([this] { return Shown(result->cgPickSkill); }, 900);
    }
    // The match controller's loss after this many opponents, with the totals it counted
    // when the last of them fell.
    void LoseAfter(int beaten) {
        if (beaten > 0) {
            hub->UserEmpty.roundSurvival = beaten - 1;
            manager->ShowCollectedSurvival();
        }
        hub->UserEmpty.roundSurvival = beaten;
        manager->GameLose();
    }

    static int Logged(const std::string& event) {
        int count = 0;
        for (const auto& logged : engine::Services::LocalAnalytics().events()) count += logged.name == event ? 1 : 0;
        return count;
    }
    static std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const auto& played : engine::AudioSource::History()) clips.emplace_back(played.clip);
        return clips;
    }
    bool Loading() const { return overlay->cgThis && overlay->cgThis->alpha == 1; }
    bool Saved() const {
        return engine::PlayerPrefs::GetString(StaticValue::UserEmpty) == engine::Json::Write(hub->UserEmpty);
    }
    float Gold() const { return hub->UserEmpty.golds; }
    float Gems() const { return hub->UserEmpty.gems; }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const engine::CanvasGroup* group) { return group && group->alpha == 1; }
};

}  // namespace survivaltest
