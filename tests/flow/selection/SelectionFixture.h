/*
 * Sets up, in memory and without loading any files, the home scene that the selection tests run
 * on. A test makes fighter records with Record or Collection, hands them to Build, and then works
 * on the hub and the panels. The hub and the mode holder are null until Build has run. Each Build
 * call makes a new scene, so pointers taken from an earlier one must be fetched again.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "flow/SoundManager.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/selection/SelectionPanelsBuilder.h"
#include "tests/support/EngineHarness.h"

namespace selectiontest {

// With the defaults the record counts as owned, because UnlockType::None means nothing is left to
// unlock. The value is a price for coin and gem records and a number of videos for ad records.
inline ElementDataCharacter Record(int id, UnlockType unlock = UnlockType::None, float value = 0) {
    ElementDataCharacter record;
    record.name = static_cast<CharacterID>(id);
    record.normalFormName = record.name;
    record.unlockType = unlock;
    record.valueUnlock = value;
    return record;
}

// Health and attack are derived from the id so that a number on a card tells whose stats it shows:
// id 5 gives 1005 health and 45 attack, id 192 gives 1192 health.
inline CharacterPrivateData Stats(int id, std::string name) {
    CharacterPrivateData stats;
    stats.name = static_cast<CharacterID>(id);
    stats.strName = std::move(name);
    stats.maxHp = 1000.0f + static_cast<float>(id);
    stats.maxPower = 500;
    stats.atk = 40.0f + static_cast<float>(id);
    stats.crit = 7.5f;
    return stats;
}

inline std::string Param(const engine::LocalizationParamsManager* text, const std::string& name = "value") {
    return text ? text->GetParameterValue(name) : "<none>";
}

// A home scene with the hub, the match-kind holder, the sound manager and the three
// screens, all built headless. The hub is filled by hand instead of loaded, so each test
// states the collection it needs.
class SelectionTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{7};
    ObjectPooling* hub = nullptr;
    ManagerFightMode* fightMode = nullptr;
    SelectionPanels panels;

    SelectionTest() {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        // 2026-03-05 14:00:00 UTC.
        const engine::DateTime at = *engine::DateTime::FromParts(2026, 3, 5, 14, 0, 0, 0);
        // The offset comes from the same DateTime as the clock value, so local time and the fixed
        // clock agree.
        engine::OS::SetTimeZoneOffset(at.offsetMinutes());
        engine::OS::SetFixedClock((at.UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
    }

    // Ids 0 and 1 owned, then the rest of count records: owned unless listed as locked.
    static std::vector<ElementDataCharacter> Collection(int count, const std::vector<ElementDataCharacter>& locked) {
        std::vector<ElementDataCharacter> list;
        for (int id = 0; id < count; ++id) {
            ElementDataCharacter record = Record(id);
            for (const auto& l : locked) {
                // The listed record replaces the generated one at its own place, which keeps index
                // and id equal. A listed id of count or more is dropped.
                if (static_cast<int>(l.name) == id) record = l;
            }
            list.push_back(record);
        }
        return list;
    }

    // Builds the scene on the given collection (kept in the order given) and runs the
    // screens' first frame.
    void Build(std::vector<ElementDataCharacter> collection, int maxIndexOpen = 0, FightMode mode = FightMode::None) {
        harness.BuildScene("HomeScene", [&] {
            engine::GameObject* hubObject = engine::GameObject::Create("Hub");
            hubObject->SetActive(false);  // the records are set here rather than loaded
            hub = hubObject->AddComponent<ObjectPooling>();
            ObjectPooling::THIS = hub;
            hub->isfirtsOpenGame = true;
            hub->idPlayerChoose = 0;
            hub->idNpcChoose = 0;
            ::UserEmpty::SetSaveHandler([](::UserEmpty&) {
                // The hub is looked up when a save happens, not captured, so after a rebuild the
                // save goes to the current hub, and without a hub nothing is saved.
                if (ObjectPooling* h = ObjectPooling::THIS.get()) h->SaveUserEmpty();
            });
            // The argument is moved from here, so the later loop must read the hub's list and not
            // the parameter.
            hub->listElementDataCharacter = std::move(collection);
            // Custom class records have ids 189 to 198 and live in lists of their own, with empty
            // names.
            for (int id = 189; id <= 198; ++id) {
                hub->listElementDataCustom.push_back(Record(id));
                hub->dataCharacter.listDataCustom.push_back(Stats(id, ""));
            }
            for (const auto& record : hub->listElementDataCharacter) {
                const int id = static_cast<int>(record.name);
                // Id 1 is the custom hero; its name stays empty because cards show the player's
                // strCustomName, "Hero", instead.
                hub->dataCharacter.listDataPrivate.push_back(Stats(id, id == 1 ? "" : "Fighter" + std::to_string(id)));
            }
            for (int id = 0; id < 189; ++id) hub->sprCharacterUnlocks.push_back("Avatar/" + std::to_string(id));
            for (int k = 0; k < 5; ++k) hub->sprCustomClassHeros.push_back("CustomClass/" + std::to_string(k));
            hub->storyData.maxIndexOpen = maxIndexOpen;
            hub->UserEmpty.strCustomName = "Hero";
            // Rewards grow with the level so that each difficulty can be told apart: the last
            // entry of the tournament list is 4000 gold and 40 gems.
            for (int level = 0; level < 4; ++level) {
                RewardMode versus;
                versus.rewardGolds = 100 * (level + 1);
                versus.rewardGems = level + 1;
                hub->dataVersusReward.listReward.push_back(versus);
                ModeTouramentReward tour;
                tour.goldReward = 1000 * (level + 1);
                tour.gemsReward = 10 * (level + 1);
                hub->dataTouramentReward.listModeTouramentReward.push_back(tour);
            }
            Prepare();
            fightMode = engine::GameObject::Create("ManagerFightMode")->AddComponent<ManagerFightMode>();
            SoundManager::Create(2);
            engine::GameObject::Create("CoinGem")->AddComponent<CoinGemController>();
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            panels = BuildSelectionPanels(canvas->transform);
        });
        // The mode is set only after the first frame, so the screens wake before it is in place
        // and a test opens them afterwards. Sounds from the build are then dropped.
        harness.Step();
        fightMode->fightMode = mode;
        engine::AudioSource::ClearHistory();
    }

    // Called while the scene is built, before the screens wake.
    virtual void Prepare() {}

    // Makes the panel visible and able to take input without calling its opening code. Tests that
    // click through UiDriver call this before the click.
    static void Show(PanelBase* panel) {
        panel->cgThis->alpha = 1;
        panel->cgThis->interactable = true;
        panel->cgThis->blocksRaycasts = true;
    }

    // Counts since the last ClearHistory, and only the button clip, so other sounds do not disturb
    // the tests.
    static size_t ClicksPlayed() {
        size_t clicks = 0;
        for (const auto& played : engine::AudioSource::History()) {
            if (played.clip == "clickButtonPopup") ++clicks;
        }
        return clicks;
    }
};

}  // namespace selectiontest
