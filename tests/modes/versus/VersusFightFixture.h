#pragma once

#include <string>

#include "core/hub/RecordStore.h"
#include "core/records/StaticValue.h"
#include "core/records/UserEmpty.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Json.h"
#include "engine/sdk/Services.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/loading/LoadingScene.h"
#include "modes/versus/WinLoseVersusController.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/match/SwitchingFightFixture.h"

namespace versustest {

// A versus fight. Each difficulty's reward row is set apart from the others and from the
// defaults.
class VersusFightTest : public SwitchingFightTest {
protected:
    WinLoseVersusController* result = nullptr;

    void SetUp() override {
        SwitchingFightTest::SetUp();
        hub->dataVersusReward.listReward.clear();
        for (int row = 0; row < 4; ++row) hub->dataVersusReward.listReward.push_back({110 * (row + 1) + 7, row + 2});
    }

    // The versus fight on the difficulty, past its intro, against the fixture's opponent
    // (the end of a match before drops the pick).
    void StartVersus(ModeNpc difficulty = ModeNpc::Normal) {
        hub->UserEmpty.versusMode = difficulty;
        hub->idNpcChoose = kNpcId;
        StartMatch(FightMode::VersusMode);
        result = GameManager::WinLoseVersus.get();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(StepToFight());
    }

    const RewardMode& Row(ModeNpc difficulty) const {
        return hub->dataVersusReward.listReward[static_cast<size_t>(difficulty)];
    }
    float Gold() const { return hub->UserEmpty.golds; }
    float Gems() const { return hub->UserEmpty.gems; }
    // The player record as the next run reads it equals the one in memory.
    bool Saved() const {
        return engine::PlayerPrefs::GetString(StaticValue::UserEmpty) == engine::Json::Write(hub->UserEmpty);
    }
    // The player record as the next run reads it.
    static UserEmpty Stored() { return RecordStore::Read<UserEmpty>(StaticValue::UserEmpty).value_or(UserEmpty{}); }
    bool Loading() const { return overlay->cgThis && overlay->cgThis->alpha == 1; }
    static bool Logged(const std::string& event) {
        for (const auto& logged : engine::Services::LocalAnalytics().events()) {
            if (logged.name == event) return true;
        }
        return false;
    }
    static bool Shown(const std::string& path) { return engine::UiDriver::IsShown("WinLoseVersus/" + path); }
    static bool Click(const std::string& path) { return engine::UiDriver::Click("WinLoseVersus/" + path); }
};

}  // namespace versustest
