/*
 * Checks that owned products come back through the shop's restore button, and that a purchase cut
 * off by a stop is granted in the next run. A restore compares what the store account owns with
 * the bought marks of the catalogue, grants the difference and names it in a notice. It pays no
 * pack gold and reports no revenue, whereas a purchase delivered again after a restart counts as a
 * normal purchase with both.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "economy/iap/PopupRestorePurchases.h"
#include "economy/shop/ShopUIController.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/UiDriver.h"
#include "tests/economy/iap/IapFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using iaptest::IapTest;

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class RestoreTest : public IapTest {
protected:
    PopupRestorePurchases* notice() const { return PopupRestorePurchases::THIS.get(); }

    // Opens the shop only when it is closed, then presses restore and steps one frame so the
    // answer can arrive. The home screen and the store must be up.
    void Restore() {
        if (!Shown(home->shopController)) {
            ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonShop"));
        }
        ASSERT_TRUE(engine::UiDriver::Click("ShopPanel/BtnRestore"));
        harness.Step();
    }
};

TEST_F(RestoreTest, RestoreGrantsEveryOwnedProductTheCatalogueDoesNotMarkBoughtAndSaysWhich) {
    OpenHome();
    StartStore();
    // Bought earlier on this store account: a fighter pack, ad removal and a coin pack.
    for (IapEnum owned : {IapEnum::DreadPack, IapEnum::RemoveAds, IapEnum::SidekickPack}) {
        engine::Services::LocalPurchases().SetOwnedProduct(Entry(owned).strIdIapInStore);
    }
    // Owned at the store but already marked, so it must be missing from both the announcements and
    // the notice.
    Entry(IapEnum::SidekickPack).isBought = true;  // already granted on this profile
    std::vector<IapEnum> announced;
    IAPManager::onPackBought.AddListener([&announced](IapEnum pack) { announced.push_back(pack); });
    const float gold = hub->UserEmpty.golds;
    const size_t eventsBefore = Events().size();

    Restore();
    // The order is that of the catalogue, with RemoveAds at position 1 and DreadPack at 4, not the
    // order in which ownership was set above.
    EXPECT_EQ(announced, (std::vector<IapEnum>{IapEnum::RemoveAds, IapEnum::DreadPack}));
    const IAPDataSave stored = StoredCatalogue();
    EXPECT_TRUE(stored.listIapElement[static_cast<size_t>(IapEnum::DreadPack)].isBought);
    EXPECT_TRUE(stored.listIapElement[static_cast<size_t>(IapEnum::RemoveAds)].isBought);
    const ::UserEmpty player = StoredPlayer();
    EXPECT_TRUE(player.removeAds);
    EXPECT_FLOAT_EQ(player.golds, gold) << "a restore gives back what is owned, not the pack's gold";
    hub->LoadCollectionData();
    for (int fighter : {24, 26}) EXPECT_EQ(hub->GetDataCollectElementById(fighter)->unlockType, UnlockType::None);
    EXPECT_FALSE(home->btnRemoveAds->interactable);

    EXPECT_FALSE(Shown(rewardPopup()));
    EXPECT_FALSE(Shown(home->popupRemoveAds));
    // Only events added since the restore are looked at.
    for (size_t i = eventsBefore; i < Events().size(); ++i)
        EXPECT_EQ(Events()[i].rfind("IAP_PAID_", 0), std::string::npos);
    EXPECT_TRUE(Attributions().empty());

    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(Shown(notice()));
    EXPECT_EQ(notice()->lcMessage->Term(), PopupRestorePurchases::kTermRestored);
    EXPECT_EQ(notice()->lcParams->GetParameterValue("packs"), "Xóa Quảng Cáo, Gói Kinh Hoàng");  // the first language
}

TEST_F(RestoreTest, ARestoreThatFindsNothingSaysSo) {
    OpenHome();
    StartStore();
    // Comparing the whole catalogue as text catches a change in any saved field, not just the
    // bought marks.
    const std::string before = engine::Json::Write(hub->iapData);
    Restore();
    EXPECT_TRUE(Shown(notice()));
    EXPECT_EQ(notice()->lcMessage->Term(), PopupRestorePurchases::kTermNothing);
    EXPECT_EQ(engine::Json::Write(hub->iapData), before);
}

TEST_F(RestoreTest, TheAllFightersPackRestoresTheWholeRosterAndTheOtherPacksWithIt) {
    OpenHome();
    StartStore();
    engine::Services::LocalPurchases().SetOwnedProduct(Entry(IapEnum::OneForAllPack).strIdIapInStore);
    engine::Services::LocalPurchases().SetOwnedProduct(Entry(IapEnum::StarterPack).strIdIapInStore);
    Restore();
    for (const auto& record : hub->listElementDataCharacter) EXPECT_EQ(record.unlockType, UnlockType::None);
    // Positions 2 to 11 are the other packs. Ad removal, at position 1, does not come with this
    // pack.
    for (int position = 2; position <= 11; ++position) EXPECT_TRUE(hub->iapData.listIapElement[position].isBought);
    EXPECT_FALSE(Entry(IapEnum::RemoveAds).isBought);
    EXPECT_FALSE(StoredPlayer().removeAds);
}

TEST_F(RestoreTest, OfflineTheRestoreOpensTheNoInternetPopup) {
    OpenHome();
    StartStore();
    // Cut only after the store has started, so the refusal comes from the missing connection and
    // not from an unready store.
    engine::Network::SetReachable(false);
    Restore();
    EXPECT_TRUE(ads->cgNoInternet->IsShown());
    EXPECT_FALSE(Shown(notice()));
}

// A purchase paid for while the game was stopped before it could grant it.
class RestartTest : public IapTest {
protected:
    enginetest::TempFolder folder;

    // Set before a test starts the client, so the store keeps its purchases in a file that
    // outlasts Reset(). The folder member is already built when this body runs.
    RestartTest() { engine::Settings::Set("purchaseStoreFile", folder.File("store.json")); }

    // The game stops: the store client goes and the run's store state is gone; what the
    // profile and the store file committed is all the next run finds.
    void StopTheGame() {
        engine::Destroy(store->gameObject);
        harness.Step();
        engine::Services::LocalPurchases().Reset();
        // Set again because the reset cleared the run's store state.
        engine::Services::LocalPurchases().SetInitializeDelay({1, 1});
        // Uncommitted values are dropped first; the two loads then bring the hub to what a new run
        // would read.
        engine::PlayerPrefs::SimulateCrash();
        hub->LoadUserEmpty();
        hub->LoadIapData();
    }
};

TEST_F(RestartTest, APurchaseDeliveredAgainAfterARestartIsGrantedAsAPurchase) {
    OpenHome();
    StartStore();
    engine::Services::LocalPurchases().SetPurchaseDelay({30, 30});
    store->BuyProductID(IapEnum::ShopCoinPack2);
    // 10 steps into a delay of 30, the purchase is still in flight when the game stops. The 30
    // steps that follow carry it past the delay with no client present.
    harness.Step(10);
    StopTheGame();
    // Paid meanwhile; nobody was there to take it.
    harness.Step(30);
    ASSERT_FALSE(hub->UserEmpty.isFirstPurchaseGold);
    const float gold = hub->UserEmpty.golds;

    StartStore();
    // With no remembered tile, the product must be taken from the store's delivery.
    EXPECT_FALSE(store->cacheElement.has_value()) << "no tile remembered in the new run";
    ASSERT_TRUE(harness.StepUntil([this] { return Shown(rewardPopup()); }, 5));
    const ::UserEmpty player = StoredPlayer();
    EXPECT_FLOAT_EQ(player.golds, gold + 36000) << "purchase mode: credited, doubled as the first coin pack";
    EXPECT_TRUE(player.isFirstPurchaseGold);
    EXPECT_TRUE(engine::Services::LocalPurchases().pendingPurchases().empty());
    EXPECT_EQ(Attributions(), std::vector<std::string>{"zh7mwe"});
    EXPECT_TRUE(Has(Events(), "IAP_PAID_ShopCoinPack2"));
}

}  // namespace
