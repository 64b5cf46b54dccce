#pragma once

#include <string>
#include <vector>

#include "core/hub/RecordStore.h"
#include "core/records/IAPDataSave.h"
#include "core/records/StaticValue.h"
#include "economy/iap/IAPManager.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/Services.h"
#include "tests/economy/EconomyFixture.h"

namespace iaptest {

// The home scene of the economy fixture with the store client kept beside the hub, as the
// game keeps it, and a store that knows every product of the catalogue at a price of its own.
class IapTest : public economytest::EconomyTest {
protected:
    IAPManager* store = nullptr;

    IapTest() {
        engine::Services::LocalPurchases().SetInitializeDelay({1, 1});
        engine::Services::LocalPurchases().SetPurchaseDelay({2, 2});
        for (size_t i = 0; i < hub->iapData.listIapElement.size(); ++i) {
            const double price = 1.25 + static_cast<double>(i);
            engine::Services::LocalPurchases().SetStoreProduct(hub->iapData.listIapElement[i].strIdIapInStore,
                                                               {"€" + std::to_string(i) + ",25", price, "EUR"});
        }
        for (const std::string& id : IAPManager::kFakePriceProducts) {
            engine::Services::LocalPurchases().SetStoreProduct(id,
                                                               {"€old" + id.substr(id.rfind("fake.") + 5), 0, "EUR"});
        }
    }

    // The store client kept beside the hub, as the game keeps it; it sets the store up on its first frame.
    IAPManager* MakeStore() {
        engine::GameObject* object = engine::GameObject::Create("IAPManager");
        engine::SceneManager::DontDestroyOnLoad(object);
        store = object->AddComponent<IAPManager>();
        return store;
    }

    // Makes the store client and waits for the store to start.
    IAPManager* StartStore() {
        MakeStore();
        EXPECT_TRUE(harness.StepUntil([this] { return store->IsInitialized(); }, 10));
        return store;
    }

    // A purchase as a tile starts it, stepped until the store has answered.
    void Buy(IapEnum product) {
        store->BuyProductID(product);
        harness.Step(3);
    }

    IapElement& Entry(IapEnum product) { return hub->iapData.listIapElement[static_cast<size_t>(product)]; }

    // The saved catalogue, as the next run reads it.
    static IAPDataSave StoredCatalogue() {
        engine::PlayerPrefs::SimulateCrash();
        return RecordStore::Read<IAPDataSave>(StaticValue::IapSave).value_or(IAPDataSave{});
    }

    static std::vector<std::string> Attributions() {
        std::vector<std::string> tokens;
        for (const auto& event : engine::Services::LocalAttribution().events()) tokens.push_back(event.token);
        return tokens;
    }
};

}  // namespace iaptest
