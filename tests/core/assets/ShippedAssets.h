/*
 * Loads the game's shipped data files through its own JSON reader and shares them among the asset
 * tests. The first call to Get reads every file in member order; later calls return the same
 * constant object, so tests can't affect each other through it. Two helpers view the hub's
 * character list without the records marked as coming soon.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/DataFake.h"
#include "core/hub/HubDefaults.h"
#include "core/records/BossData.h"
#include "core/records/CreepData.h"
#include "core/records/DailyRewardData.h"
#include "core/records/QuestAchievementTemplate.h"
#include "core/records/StoryData.h"
#include "core/records/SurvivalData.h"
#include "core/records/TouramentReward.h"
#include "core/records/VersusReward.h"
#include "core/tuning/DataCharacter.h"
#include "engine/core/Assets.h"
#include "engine/json/Json.h"

namespace assetstest {

// Reads a shipped asset with the game's reader; a missing or unreadable file fails the test.
template <class T>
T ReadAsset(const std::string& path) {
    const auto text = engine::Assets::LoadText(path);
    if (!text) {
        // Doesn't stop the test: the caller goes on with a default record, so the other assets are
        // still read and their failures reported too.
        ADD_FAILURE() << "no asset " << path;
        return T{};
    }
    auto read = engine::Json::Read<T>(*text);
    if (!read) ADD_FAILURE() << path << ": " << read.error();
    return std::move(read.value());
}

// Every data asset the hub reads, loaded once for the rule tests.
struct ShippedAssets {
    HubDefaults hub = ReadAsset<HubDefaults>("data/HubDefaults");
    StoryData story = ReadAsset<StoryData>("data/StoryData");
    TouramentReward tourament = ReadAsset<TouramentReward>("data/TouramentReward");
    VersusReward versus = ReadAsset<VersusReward>("data/VersusReward");
    CreepData creeps = ReadAsset<CreepData>("data/CreepData");
    BossData boss = ReadAsset<BossData>("data/BossData");
    SurvivalData survival = ReadAsset<SurvivalData>("data/SurvivalData");
    DailyRewardData daily = ReadAsset<DailyRewardData>("data/DailyRewardData");
    QuestAchievementTemplate goals = ReadAsset<QuestAchievementTemplate>(QuestAchievementTemplate::kAssetPath);
    std::vector<DataFake> fakes = ReadAsset<std::vector<DataFake>>("Data/FakeData");
    DataCharacter tuning = ReadAsset<DataCharacter>(DataCharacter::kAssetPath);

    static const ShippedAssets& Get() {
        // Built on first use and kept until the process ends, so references and pointers into it
        // stay valid across tests. A load failure is reported in whichever test calls first.
        static const ShippedAssets assets;
        return assets;
    }

    // The first-run collection: the template without the fighters still coming soon.
    std::vector<ElementDataCharacter> StartingCollection() const {
        // Copies the records in list order; positions shift down past each one left out.
        std::vector<ElementDataCharacter> list;
        for (const auto& record : hub.listCharacterCommingSoon) {
            if (record.unlockType != UnlockType::CommingSoon) list.push_back(record);
        }
        return list;
    }

    // Finds the record by its pick id, not by its normal form's. Null means the id is absent or
    // still coming soon, so callers check before use. The pointer refers into hub and isn't the
    // caller's to free.
    const ElementDataCharacter* CollectionRecord(int id) const {
        for (const auto& record : hub.listCharacterCommingSoon) {
            if (static_cast<int>(record.name) == id && record.unlockType != UnlockType::CommingSoon) return &record;
        }
        return nullptr;
    }
};

}  // namespace assetstest
