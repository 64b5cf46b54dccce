#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/HubDefaults.h"
#include "core/records/QuestAchievementTemplate.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "online/server/GameServerClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempFolder.h"

namespace hubtest {

inline ElementDataCharacter Fighter(int id, UnlockType unlock) {
    ElementDataCharacter record;
    record.name = static_cast<CharacterID>(id);
    record.normalFormName = record.name;
    record.unlockType = unlock;
    return record;
}

inline RewardIap Reward(RewardType type, int value) {
    RewardIap reward;
    reward.rewardType = type;
    reward.valueReward = value;
    return reward;
}

// 2026-03-05 14:00:00 at UTC, on a clock at UTC.
inline engine::DateTime FixedNow() { return *engine::DateTime::FromParts(2026, 3, 5, 14, 0, 0, 0); }

inline void FixClock(const engine::DateTime& at) {
    engine::OS::SetTimeZoneOffset(at.offsetMinutes());
    engine::OS::SetFixedClock((at.UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
}

// A small editor set-up: a roster template with a random entry, the custom hero's place,
// owned and locked fighters and one coming soon; ten custom classes; a catalogue whose
// fighter packs sit at positions 2 to 8.
inline HubDefaults SmallDefaults() {
    HubDefaults d;
    d.numberAllMap = 180;
    d.storyData.characterSelect = CharacterID::C_5Talvo;
    d.UserEmpty.golds = 200;
    d.UserEmpty.gems = 15;
    d.dataPVP.LPoint = 1000;
    d.listCharacterCommingSoon = {Fighter(0, UnlockType::None),        Fighter(1, UnlockType::None),
                                  Fighter(2, UnlockType::None),        Fighter(5, UnlockType::UnlockCoin),
                                  Fighter(12, UnlockType::None),       Fighter(30, UnlockType::UnlockGems),
                                  Fighter(40, UnlockType::CommingSoon)};
    for (int id = 189; id <= 198; ++id) d.listElementDataCustom.push_back(Fighter(id, UnlockType::None));
    d.elementNPCcharacter = Fighter(199, UnlockType::None);
    d.iapData.listIapElement.resize(12);
    for (size_t i = 0; i < d.iapData.listIapElement.size(); ++i) {
        d.iapData.listIapElement[i].iapEnum = static_cast<IapEnum>(i);
    }
    d.iapData.listIapElement[3].listRewardIap = {Reward(RewardType::Gold, 5), Reward(RewardType::Character, 30)};
    d.iapData.listIapElement[4].listRewardIap = {Reward(RewardType::Character, 5), Reward(RewardType::Character, 30)};
    return d;
}

// Every test gets a fresh engine, stores in memory, a fixed clock and a scratch asset
// folder holding the hub's editor values. The game server is a loopback port nobody
// listens on; what the hub hands to the server client is kept in uploads.
class HubTest : public ::testing::Test {
protected:
    struct Upload {
        std::string path;
        std::string body;
    };

    enginetest::EngineHarness harness{3};
    enginetest::TempAssets assets;
    std::vector<Upload> uploads;
    // Called at each hand-over, as it happens.
    std::function<void(const Upload&)> onUpload;

    HubTest() {
        engine::Settings::Set("gameServerBaseUrl", "http://127.0.0.1");
        engine::Settings::Set("gameServerPort", nettest::LoopbackServer::ClosedPort());
        GameServerClient::SetListener([this](std::string_view path, const std::string& body) {
            uploads.push_back({std::string(path), body});
            if (onUpload) onUpload(uploads.back());
        });
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        FixClock(FixedNow());
        WriteDefaults(SmallDefaults());
        for (const char* asset : {"DataCharacter", "StoryData", "TouramentReward", "VersusReward", "CreepData",
                                  "BossData", "SurvivalData", "DailyRewardData", "EffectPoolTable"}) {
            WriteAsset(std::string("data/") + asset, "{}");
        }
        QuestAchievementTemplate goals;
        goals.questData.listQuestAchievementElement.resize(2);
        goals.achievementData.listQuestAchievementElement.resize(3);
        WriteAsset(QuestAchievementTemplate::kAssetPath, engine::Json::Write(goals));
        WriteAsset("Data/FakeData", R"([{"Name":"Ana","Score":12,"Country":3,"Avatar":1,"Email":"a@b"}])");
        harness.BuildScene("Hub", [] {});
    }
    void WriteAsset(const std::string& path, const std::string& text) const { assets.WriteJson(path, text); }
    void WriteDefaults(const HubDefaults& defaults) const {
        WriteAsset(HubDefaults::kAssetPath, engine::Json::Write(defaults));
    }

    static ObjectPooling* StartHub() { return engine::GameObject::Create("Hub")->AddComponent<ObjectPooling>(); }

    // Ends the hub's run and starts the next one on the same stores.
    ObjectPooling* Restart(ObjectPooling* hub) {
        engine::Destroy(hub->gameObject);
        harness.Step();
        return StartHub();
    }

    static void LogIn() { engine::CredentialStore::Write("SavedDataNew", "tok-1"); }
    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

    const std::filesystem::path& root() const { return assets.root(); }
};

}  // namespace hubtest
