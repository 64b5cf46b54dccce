/*
 * Buys products through the store client and checks what the player gets, what is saved and what
 * is reported. A purchase runs from BuyProductID through the local store's delayed answer to the
 * grant, which writes player, catalogue and collection; the reward popup only displays the result.
 * Other tests call Buy_Success directly, as a gift code does, and expect the goods without any
 * revenue report. The home screen is opened before the store client is made, and balances are
 * compared with values taken before the purchase, mostly through the stored player.
 */
#include <string>
#include <vector>

#include "economy/iap/PurchaseGrant.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/economy/iap/IapFixture.h"
#include "tests/support/PrefsFile.h"
#include "tests/support/TempFolder.h"

namespace {

using iaptest::IapTest;

// A reward cut down to what the tests compare; the defaulted equality lets whole vectors be
// matched.
struct Line {
    RewardType type;
    int value;
    bool operator==(const Line&) const = default;
};

// Keeps the popup's order, so a comparison fails on swapped rewards as well as on wrong amounts.
std::vector<Line> Lines(const std::vector<RewardElement>& elements) {
    std::vector<Line> lines;
    for (const auto& e : elements) lines.push_back({e.typeReward, e.valueReward});
    return lines;
}

// One purchase and its result. The popup's lines are given in order, and gold and gems are the
// expected rise in the saved balances, not totals. A first convenient pack gives (5000 + 1000) * 2
// = 12000 gold and (50 + 10) * 2 = 120 gems.
struct GrantCase {
    const char* name;
    IapEnum product;
    bool flagAlreadySet;  // a purchase of the same kind was made before
    std::vector<Line> shown;
    float gold;
    float gems;
};

// The first-run catalogue: coin pack 2 is 16000 + 2000, the convenient pack (5000 + 1000
// gold, 50 + 10 gems), gem pack 2 is 160 + 20, the dread pack fighters 24 and 26 and 20000 gold.
const std::vector<GrantCase> kGrantCases{
    {"first coin pack doubles", IapEnum::ShopCoinPack2, false, {{RewardType::Gold, 36000}}, 36000, 0},
    {"later coin pack", IapEnum::ShopCoinPack2, true, {{RewardType::Gold, 18000}}, 18000, 0},
    {"first convenient pack",
     IapEnum::ConvenientPacks,
     false,
     {{RewardType::Gold, 12000}, {RewardType::Gem, 120}},
     12000,
     120},
    {"later convenient pack",
     IapEnum::ConvenientPacks,
     true,
     {{RewardType::Gold, 6000}, {RewardType::Gem, 60}},
     6000,
     60},
    {"first gem pack", IapEnum::ShopGemPack2, false, {{RewardType::Gem, 360}}, 0, 360},
    {"later gem pack", IapEnum::ShopGemPack2, true, {{RewardType::Gem, 180}}, 0, 180},
    {"fighter pack, no bonus",
     IapEnum::DreadPack,
     false,
     {{RewardType::Character, 24}, {RewardType::Character, 26}, {RewardType::Gold, 20000}},
     20000,
     0},
};

TEST_F(IapTest, APurchaseIsCreditedInTheSaveThatMarksItBoughtAndThePopupOnlyShowsIt) {
    OpenHome();
    StartStore();
    for (const GrantCase& c : kGrantCases) {
        SCOPED_TRACE(c.name);
        // Points into the player record, or is null for a product without a first-purchase bonus,
        // hence the checks before each use.
        bool* flag = PurchaseGrant::FirstPurchaseFlag(c.product, hub->UserEmpty);
        if (flag) *flag = c.flagAlreadySet;
        // Products repeat in the table, so the mark left by an earlier case is cleared; otherwise
        // the check after the purchase could pass on the old mark.
        Entry(c.product).isBought = false;
        // Both records are saved before the purchase, so storage starts from this case's state and
        // not from the previous one's.
        hub->SaveUserEmpty();
        hub->SaveIapData();
        const float gold = hub->UserEmpty.golds;
        const float gems = hub->UserEmpty.gems;

        Buy(c.product);
        EXPECT_EQ(Lines(rewardPopup()->m_listReward), c.shown);
        EXPECT_TRUE(Shown(rewardPopup()));

        // What a run killed before the claim finds: the purchase granted whole.
        const ::UserEmpty stored = StoredPlayer();
        EXPECT_FLOAT_EQ(stored.golds, gold + c.gold);
        EXPECT_FLOAT_EQ(stored.gems, gems + c.gems);
        if (flag) {
            // Expected in both kinds of case: the flag was set beforehand, or this purchase set
            // it.
            EXPECT_TRUE(*PurchaseGrant::FirstPurchaseFlag(c.product, hub->UserEmpty));
        }
        // Catalogue and collection are read again from storage, so marks and unlocks that exist
        // only in memory do not count.
        hub->LoadIapData();
        EXPECT_TRUE(Entry(c.product).isBought);
        hub->LoadCollectionData();
        for (const Line& line : c.shown) {
            // For a character line the value is the fighter's id; for gold and gems it is an
            // amount.
            if (line.type == RewardType::Character) {
                EXPECT_EQ(hub->GetDataCollectElementById(line.value)->unlockType, UnlockType::None) << line.value;
            }
        }

        // The claim pays nothing more.
        rewardPopup()->Claim();
        ASSERT_TRUE(RollsEnd());
        EXPECT_FLOAT_EQ(StoredPlayer().golds, gold + c.gold);
        EXPECT_TRUE(engine::Services::LocalPurchases().pendingPurchases().empty()) << "reported complete";
    }
}

TEST_F(IapTest, TheCoinFlagCoversEveryCoinPackAndTheGemFlagEveryGemPack) {
    OpenHome();
    StartStore();
    const float gold = hub->UserEmpty.golds;
    Buy(IapEnum::ShopCoinPack1);  // 5000 + 500, first: doubled
    Buy(IapEnum::ShopCoinPack4);  // 50000 + 10000, not doubled any more
    Buy(IapEnum::ShopGemPack4);   // 500 + 100, the gem packs' first: doubled
    // (5000 + 500) * 2 = 11000 for the first coin pack, then 50000 + 10000 = 60000 without
    // doubling, although it is a different coin pack.
    EXPECT_FLOAT_EQ(StoredPlayer().golds, gold + 11000 + 60000);
    const auto& ledger = engine::Services::LocalAnalytics().events();
    std::vector<std::string> paid;
    for (const auto& event : ledger) {
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        if (event.name.rfind("IAP_PAID_", 0) == 0) paid.push_back(event.name);
    }
    EXPECT_EQ(paid,
              (std::vector<std::string>{"IAP_PAID_ShopCoinPack1", "IAP_PAID_ShopCoinPack4", "IAP_PAID_ShopGemPack4"}));
    // The popup holds the last purchase only: (500 + 100) * 2 = 1200 gems. The coin purchases
    // before it did not use up the gem bonus.
    EXPECT_EQ(Lines(rewardPopup()->m_listReward), (std::vector<Line>{{RewardType::Gem, 1200}}));
}

TEST_F(IapTest, RemoveAdsTurnsAdsOffGreysTheButtonsAndReportsThePurchase) {
    OpenHome();
    StartStore();
    ASSERT_TRUE(home->btnRemoveAds->interactable);
    ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonRemoveAds"));
    ASSERT_TRUE(engine::UiDriver::Click("PopupRemoveAds/ButtonBuy"));
    // The purchase was started by a click and not by Buy(), so the test itself steps past the
    // store's delay of 2.
    harness.Step(3);
    EXPECT_TRUE(StoredPlayer().removeAds);
    EXPECT_FALSE(home->btnRemoveAds->interactable);
    EXPECT_TRUE(Shown(home->popupRemoveAds));
    EXPECT_FALSE(Shown(rewardPopup()));
    const auto events = engine::Services::LocalAnalytics().events();
    bool paidEvent = false;
    for (const auto& event : events) {
        if (event.name != "paid_inapp") continue;
        paidEvent = true;
        // The size check keeps the indexes below in range. Parameters are read by position: price,
        // currency, product. The fixture prices position i at 1.25 + i, which gives 2.25 for
        // position 1.
        ASSERT_EQ(event.parameters.size(), 3u);
        EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[0].value), 2.25);  // the store's price of position 1
        EXPECT_EQ(std::get<std::string>(event.parameters[1].value), "EUR");
        EXPECT_EQ(std::get<std::string>(event.parameters[2].value), "RemoveAds");
    }
    EXPECT_TRUE(paidEvent);
    EXPECT_EQ(Attributions(), std::vector<std::string>{"zh7mwe"});
    EXPECT_NE(std::find(Events().begin(), Events().end(), "IAP_PAID_RemoveAds"), Events().end());
}

TEST_F(IapTest, TheAllFightersPackUnlocksTheRosterAndMarksEveryPackButRemoveAds) {
    OpenHome();
    StartStore();
    Buy(IapEnum::OneForAllPack);
    EXPECT_FALSE(Shown(rewardPopup()));
    const IAPDataSave stored = StoredCatalogue();
    for (const IapElement& entry : stored.listIapElement) {
        // Checked in both directions: entries of product type 1 must be marked, while RemoveAds
        // and entries of other types must stay unmarked.
        const bool pack = entry.productType == 1 && entry.iapEnum != IapEnum::RemoveAds;
        EXPECT_EQ(entry.isBought, pack) << static_cast<int>(entry.iapEnum);
    }
    hub->LoadCollectionData();
    for (const auto& record : hub->listElementDataCharacter) EXPECT_EQ(record.unlockType, UnlockType::None);
}

TEST_F(IapTest, TheStoresDeliveredProductIsGrantedNotTheTileClickedLast) {
    OpenHome();
    StartStore();
    // The first call is the purchase in flight. The second is refused by the store but still
    // replaces cacheElement, so that field cannot tell which product a delivery is for.
    store->BuyProductID(IapEnum::ShopCoinPack1);
    store->BuyProductID(IapEnum::ShopGemPack1);  // refused by the store: a purchase is in flight
    ASSERT_EQ(store->cacheElement->iapEnum, IapEnum::ShopGemPack1);
    const float gems = hub->UserEmpty.gems;
    harness.Step(3);
    // The coin pack is granted, doubled as the first one: (5000 + 500) * 2 = 11000. Gems and the
    // gem flag stay as they were.
    EXPECT_EQ(Lines(rewardPopup()->m_listReward), (std::vector<Line>{{RewardType::Gold, 11000}}));
    EXPECT_FLOAT_EQ(StoredPlayer().gems, gems);
    EXPECT_FALSE(hub->UserEmpty.isFirstPurchaseGem);
}

TEST_F(IapTest, AFailedOrCancelledPurchaseChangesNothing) {
    OpenHome();
    StartStore();
    const float gold = hub->UserEmpty.golds;
    for (auto reason : {engine::PurchaseFailureReason::UserCancelled, engine::PurchaseFailureReason::PaymentDeclined}) {
        SCOPED_TRACE(engine::ToString(reason));
        engine::Services::LocalPurchases().SetPurchaseFailure(reason);
        enginetest::LogCapture log;
        Buy(IapEnum::ShopCoinPack3);
        EXPECT_TRUE(log.Contains(std::string("OnPurchaseFailed: FAIL. Product: '") +
                                 Entry(IapEnum::ShopCoinPack3).strIdIapInStore +
                                 "', PurchaseFailureReason: " + engine::ToString(reason)));
    }
    // Checked after both failures: balance, first-purchase flag, bought mark, popup and
    // attribution must all be as before, so a later real purchase still earns its doubling.
    EXPECT_FLOAT_EQ(StoredPlayer().golds, gold);
    EXPECT_FALSE(hub->UserEmpty.isFirstPurchaseGold);
    EXPECT_FALSE(StoredCatalogue().listIapElement[static_cast<size_t>(IapEnum::ShopCoinPack3)].isBought);
    EXPECT_FALSE(Shown(rewardPopup()));
    EXPECT_TRUE(Attributions().empty());
}

TEST_F(IapTest, OfflineThePurchaseOpensTheNoInternetPopupAndStartsNothing) {
    OpenHome();
    StartStore();
    // A completed purchase while online gives cacheElement a known value and the store one answer.
    // The offline attempt below must leave both alone.
    Buy(IapEnum::ShopCoinPack1);
    rewardPopup()->Claim();
    engine::Network::SetReachable(false);
    enginetest::LogCapture log;
    store->BuyProductID(IapEnum::DreadPack);
    EXPECT_TRUE(log.Contains("Error. Check internet connection!"));
    EXPECT_TRUE(ads->cgNoInternet->IsShown());
    EXPECT_EQ(store->cacheElement->iapEnum, IapEnum::ShopCoinPack1);
    // Gives a wrongly started purchase time to be answered, which would raise the count to 2.
    harness.Step(3);
    EXPECT_EQ(engine::Services::LocalPurchases().answers().size(), 1u);
}

TEST_F(IapTest, TheStoresPricesAreCopiedIntoTheCatalogueAtStart) {
    OpenHome();
    int loaded = 0;
    // Registered before the store starts, since the event is raised during start-up.
    IAPManager::onValueIapLoaded.AddListener([&loaded] { ++loaded; });
    StartStore();
    EXPECT_EQ(loaded, 1);
    // Dread pack: position 4, its struck-through price the 5.99 reference product.
    EXPECT_EQ(Entry(IapEnum::DreadPack).strLocalPriceOnlineReal, "€4,25");
    // The fixture builds this text from what follows "fake." in the product id, so an id ending in
    // fake.5.99 gets "€old5.99".
    EXPECT_EQ(Entry(IapEnum::DreadPack).strLocalPriceOnlineFake, "€old5.99");
    // The first call to the store registers the products: the catalogue's entries and the
    // reference-price products, with a reference product last.
    const auto& registered = engine::Services::LocalPurchases().calls().front().products;
    ASSERT_EQ(registered.size(), hub->iapData.listIapElement.size() + IAPManager::kFakePriceProducts.size());
    EXPECT_EQ(registered.back().id, "com.tolv.ferrowind.duskmarrow.palecrest.fake.59.99");
}

TEST_F(IapTest, AGrantBeforeTheStoreStartsCompletesWithoutTheStoreAndReportsNoRevenue) {
    OpenHome();
    // Set before the client exists, because it contacts the store on its first frame. MakeStore is
    // used since StartStore would wait for a start that never comes.
    engine::Services::LocalPurchases().SetInitializeFailure(engine::InitializationFailureReason::PurchasingUnavailable);
    enginetest::LogCapture log;
    MakeStore();
    harness.Step(3);
    ASSERT_FALSE(store->IsInitialized());
    EXPECT_TRUE(log.Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    // Counted after the failed start, so any further call would come from the grant.
    const size_t asked = engine::Services::LocalPurchases().calls().size();
    const float gold = hub->UserEmpty.golds;

    // A gift code grants a product this way.
    store->isRestorePurchase = false;
    // Called directly, past BuyProductID and the store. With the restore flag off the pack's gold
    // is credited, and the first-purchase doubling applies too: (16000 + 2000) * 2 = 36000.
    store->Buy_Success(IapEnum::ShopCoinPack2);
    EXPECT_FLOAT_EQ(StoredPlayer().golds, gold + 36000);
    EXPECT_EQ(engine::Services::LocalPurchases().calls().size(), asked);
    EXPECT_TRUE(Attributions().empty());
    for (const auto& event : engine::Services::LocalAnalytics().events()) EXPECT_NE(event.name, "paid_inapp");
}

// Repeats the gift code grant with the store running, which shows that the missing revenue report
// does not depend on the store being down.
TEST_F(IapTest, AGiftCodeGrantOnAStartedStoreIsNotReportedAsRevenueEither) {
    OpenHome();
    StartStore();
    store->isRestorePurchase = false;
    store->Buy_Success(IapEnum::DreadPack);
    EXPECT_EQ(hub->GetDataCollectElementById(26)->unlockType, UnlockType::None);
    EXPECT_TRUE(Attributions().empty());
    for (const auto& event : engine::Services::LocalAnalytics().events()) EXPECT_NE(event.name, "paid_inapp");
    EXPECT_TRUE(engine::Services::LocalPurchases().answers().empty()) << "the store is not involved";
}

TEST_F(IapTest, TheHubAnnouncesAPackCompletedByUnlockingItsLastFighter) {
    OpenHome();
    StartStore();
    std::vector<IapEnum> announced;
    IAPManager::onPackBought.AddListener([&announced](IapEnum pack) { announced.push_back(pack); });
    // The unlock is written to the record before the check is called, because the check looks at
    // the state of the pack's fighters. With 24 open and 26 locked nothing is announced; opening
    // 26 completes the pack.
    hub->GetDataCollectElementById(24)->unlockType = UnlockType::None;
    hub->CheckIsPackBoughtWhenOpenCharacter(24);
    EXPECT_TRUE(announced.empty()) << "fighter 26 of the pack is still locked";
    hub->GetDataCollectElementById(26)->unlockType = UnlockType::None;
    hub->CheckIsPackBoughtWhenOpenCharacter(26);
    EXPECT_EQ(announced, std::vector<IapEnum>{IapEnum::DreadPack});
}

}  // namespace

namespace {

TEST_F(IapTest, APurchaseIsReportedCompleteOnlyOnceItsGrantIsSaved) {
    // The profile gets a database file of its own, so that SQL run from outside can make its
    // writes fail.
    enginetest::TempFolder profile;
    ASSERT_TRUE(engine::PlayerPrefs::Open(profile.path()));
    OpenHome();
    StartStore();
    // The disk refuses every write, as a full one would.
    enginetest::ExecSql(profile / "prefs.db",
                        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'full'); END");
    // The trigger aborts each insert into the table, so the grant is made in memory but cannot be
    // saved.
    Buy(IapEnum::ShopGemPack3);
    auto& purchases = engine::Services::LocalPurchases();
    ASSERT_EQ(purchases.answers().size(), 1u);
    // Pending keeps the purchase open at the store, so it is not lost if the game ends before the
    // save.
    EXPECT_EQ(purchases.answers()[0].result, engine::PurchaseProcessingResult::Pending);
    harness.Step(120);
    EXPECT_EQ(purchases.pendingPurchases().size(), 1u) << "still not saved";

    enginetest::ExecSql(profile / "prefs.db", "DROP TRIGGER refuse");
    // With writes working again the save goes through and the purchase is completed without being
    // bought a second time.
    harness.Step(60);
    EXPECT_TRUE(purchases.pendingPurchases().empty());
    // Drops whatever was not committed before reloading, so the flag can only come from storage.
    engine::PlayerPrefs::SimulateCrash();
    hub->LoadUserEmpty();
    EXPECT_TRUE(hub->UserEmpty.isFirstPurchaseGem) << "what the store was told is complete is saved";
}

}  // namespace
