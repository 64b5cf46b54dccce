#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "core/records/DataQuestAchievement.h"
#include "economy/quests/AchievementCellView.h"
#include "economy/quests/DailyQuestReset.h"
#include "economy/quests/QuestAchievementController.h"
#include "economy/quests/QuestCellView.h"
#include "economy/quests/ScrollerAchievement.h"
#include "economy/quests/ScrollerQuest.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "engine/net/Network.h"
#include "engine/os/OS.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/SoundManager.h"
#include "flow/home/HomeScreenBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/ManagerFightMode.h"
#include "services/AdsController.h"
#include "tests/flow/KeptObjects.h"
#include "tests/services/AdsRecords.h"
#include "tests/support/EngineHarness.h"

namespace questtest {

// The player's clock, at UTC, on a day of 2026 (March unless told).
inline void SetClock(int day, int hour = 10, int minute = 0, int month = 3) {
    const engine::DateTime at = *engine::DateTime::FromParts(2026, month, day, hour, minute, 0, 0);
    engine::OS::SetTimeZoneOffset(0);
    engine::OS::SetFixedClock((at.UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
}

inline QuestAchievementElement Goal(QuestAchievementEnum id, float target, float done = 0,
                                    MissionState state = MissionState::CannotClaim, float received = 0,
                                    std::vector<RewardMisson> rewards = {{RewardType::Gold, 100}}) {
    QuestAchievementElement goal;
    goal.questAchievementEnum = id;
    goal.missionState = state;
    goal.strContent = "TERM_" + std::to_string(static_cast<int>(id));
    goal.targetMission = target;
    goal.numberMissionComplete = done;
    goal.numberRewardReceived = received;
    goal.listReward = std::move(rewards);
    return goal;
}

inline std::vector<int> Ids(const DataQuestAchievement& list) {
    std::vector<int> ids;
    for (const auto& goal : list.listQuestAchievementElement)
        ids.push_back(static_cast<int>(goal.questAchievementEnum));
    return ids;
}

// Counts its openings, where the lead wires the screens other work builds.
class CountingPanel : public PanelBase {
public:
    int opened = 0;
    void FirstOpenPanel() override { ++opened; }
};

// One run of the game: the kept boot scene (data hub, match holder, ads, sound) and, on
// request, "HomeScene" with its quest panel. With a folder the store is a file there, so
// a later run finds what this one committed and nothing else, as after a kill.
class QuestGame {
public:
    enginetest::EngineHarness harness{7};
    ObjectPooling* hub = nullptr;
    MainMenuCanvas* home = nullptr;
    CountingPanel* collection = nullptr;

    explicit QuestGame(const std::optional<std::filesystem::path>& folder = std::nullopt) {
        if (folder) {
            EXPECT_TRUE(engine::PlayerPrefs::Open(*folder));
        } else {
            engine::PlayerPrefs::UseMemory();
        }
        engine::CredentialStore::UseMemory();
        engine::Network::SetReachable(true);
        adstest::NoInterstitials();
        const flowtest::KeptObjects kept = flowtest::BuildKeptObjects(harness, 2);
        hub = kept.hub;
        match_ = kept.match;
        harness.Step();
        ObjectPooling::ManagerFightMode = match_;
        engine::SceneManager::Register("HomeScene", [this] {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            home = BuildHomeScreen(canvas->transform);
            engine::GameObject* object = engine::GameObject::Create("Collection", canvas->transform);
            object->AddComponent<engine::CanvasGroup>()->SetShown(false);
            collection = object->AddComponent<CountingPanel>();
            home->collectionController = collection;
        });
    }

    // Loads the home scene (its panels start on the first frame) and runs one more frame.
    void OpenHome() {
        harness.LoadScene("HomeScene");
        harness.Step();
    }

    // As after a home start earlier today: the next one finds the quests reset already.
    static void QuestsResetToday() {
        engine::PlayerPrefs::SetString(DailyQuestReset::kLastResetKey, engine::OS::Now().ToString());
    }

    QuestAchievementController* panel() const { return ObjectPooling::QuestAchievementController.get(); }

    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

private:
    ManagerFightMode* match_ = nullptr;
};

// The row that shows the goal, or null when none does.
template <class Row, class List>
Row* RowOf(List* list, QuestAchievementEnum id) {
    if (!list || !list->scroller) return nullptr;
    for (engine::ScrollerCellView* view : list->scroller->ActiveCellViews()) {
        auto* row = dynamic_cast<Row*>(view);
        if (row && row->elementDataQuest == id) return row;
    }
    return nullptr;
}

// A button of that row, as the UI driver finds it.
inline std::string RowButton(const engine::ScrollerCellView* row, const std::string& button) {
    return row->transform->parent()->gameObject->name + "/" + row->gameObject->name + "/" + button;
}

}  // namespace questtest
