// The versus screen's popup for a fighter the player does not own, opened by a tap on the
// fighter's cell as the grid opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/StaticValue.h"
#include "economy/iap/IAPManager.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "engine/core/GameObject.h"
#include "engine/json/DateTime.h"
#include "engine/json/EnumNames.h"
#include "engine/json/Json.h"
#include "engine/net/Network.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "flow/selection/PopupConfirm.h"
#include "modes/versus/PopupTrialUnlockVersus.h"
#include "services/AdsController.h"
#include "tests/flow/selection/SelectionFixture.h"
#include "tests/services/AdsRecords.h"

namespace {

using selectiontest::Param;
using selectiontest::Record;
using selectiontest::SelectionTest;

// One fighter for each unlock type under test, so a case can pick the type by id alone. None of
// them is 0, the pick before a trial, so a change of pick is visible.
constexpr int kCoin = 9, kGems = 10, kAds = 11, kIap = 12, kSpin = 13, kDaily = 14, kCampaign = 15;

// Sets up the versus screen with one locked fighter per unlock type. A test calls Open first,
// which builds the data and waits for the ads, then Tap to fill the popup for a fighter. Changes
// to prices, balances or the trial flag that the popup should reflect are made between the two.
class PopupTrialUnlockTest : public SelectionTest {
protected:
    // Set by Prepare, while popup stays null until Open has shown the versus panel.
    AdsController* ads = nullptr;
    PopupTrialUnlockVersus* popup = nullptr;

    void Prepare() override {
        adstest::FixedAdDelays();
        engine::Network::SetReachable(true);
        ads = AdsController::AddTo(engine::GameObject::Create("Ads"));
    }

    void Open(FightMode mode = FightMode::VersusMode) {
        ElementDataCharacter byAds = Record(kAds, UnlockType::UnlockAds, 3);
        // One of three videos is already watched, so the label starts at 1 of 3 and a further
        // video brings it to 2 without unlocking the fighter.
        byAds.numberWatchedAds = 1;
        Build(Collection(20, {Record(kCoin, UnlockType::UnlockCoin, 250), Record(kGems, UnlockType::UnlockGems, 35),
                              byAds, Record(kIap, UnlockType::UnlockIap), Record(kSpin, UnlockType::UnlockBySpin, 4),
                              Record(kDaily, UnlockType::UnlockByDailyReward),
                              Record(kCampaign, UnlockType::UnlockByCampaign)}),
              0, mode);
        // Sized to reach the last gem pack and then numbered, so that the entry at an index
        // carries the IapEnum of the same value. Pack relies on this when it indexes the list by
        // the enum.
        hub->iapData.listIapElement.resize(static_cast<size_t>(IapEnum::ShopGemPack4) + 1);
        for (size_t i = 0; i < hub->iapData.listIapElement.size(); ++i) {
            hub->iapData.listIapElement[i].iapEnum = static_cast<IapEnum>(i);
        }
        Show(panels.versus);
        panels.versus->FirstOpenPanel();
        popup = panels.versus->popupTrialUnlockVersus;
        // The tests click ad buttons straight away, so the ads have to be bound before Open
        // returns. A failed assertion here leaves Open but not the test that called it.
        ASSERT_TRUE(harness.StepUntil([this] { return ads->isBinding; }, 60));
        harness.Step(2);
    }
    // Goes through the cell's own selection handler instead of filling the popup directly, so the
    // panel's choice of popup and fighter is tested as well. The versus panel must be open with a
    // live cell for the id.
    void Tap(int id) {
        auto* cell = panels.versus->FindCell(id);
        ASSERT_NE(cell, nullptr) << "no live cell for " << id;
        cell->OnSelectChar();
        Show(popup);
    }
    IapElement& Pack() { return hub->iapData.listIapElement[static_cast<size_t>(IapEnum::OneForAllPack)]; }
    bool TrialShown() const { return popup->objBtnTrial->activeSelf(); }
};

TEST_F(PopupTrialUnlockTest, ShowsTheFighterAndTheUnlockButtonOfItsUnlockType) {
    Open();
    Pack().strPriceOffReal = "$9.99";
    struct Case {
        int id;
        const char* term;
        std::vector<std::pair<std::string, std::string>> params;
    };
    // The rows run in this order in the same popup. The campaign row has to come right after the
    // daily one, because the label it expects is the one left behind by that tap.
    const Case cases[] = {
        {kCoin, "UnlockResources", {{"valueResource", "250"}, {"iconResource", "0"}}},
        {kGems, "UnlockResources", {{"valueResource", "35"}, {"iconResource", "1"}}},
        {kAds, "UnlockByAds", {{"current", "1"}, {"value", "3"}}},
        {kIap, "UnlockByIAP", {{"valueResource", "$9.99"}}},
        {kSpin, "UnlockBySpin", {}},
        {kDaily, "UnlockByDailyReward", {}},
        // A type the popup has no button for leaves the label of the fighter shown before.
        {kCampaign, "UnlockByDailyReward", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Tap(c.id);
        EXPECT_EQ(static_cast<int>(popup->cacheElement.name), c.id);
        EXPECT_EQ(popup->txtName->text, "Fighter" + std::to_string(c.id));
        // The expected stats are derived from the id: fighter 9 shows 1009 health and 49 attack. A
        // popup still holding the previous fighter's numbers would fail. Energy and critical rate
        // are the same for all the rows.
        EXPECT_EQ(Param(popup->lcHp), std::to_string(1000 + c.id));
        EXPECT_EQ(Param(popup->lcAtk), std::to_string(40 + c.id));
        EXPECT_EQ(Param(popup->lcMp), "500");
        EXPECT_EQ(Param(popup->lcCrit), "7.5");
        EXPECT_EQ(popup->txtLcUnlock->Term(), c.term);
        for (const auto& [name, value] : c.params) EXPECT_EQ(Param(popup->lcParamUnlock, name), value) << name;
    }

    // Once the store has given the product its local price, that price shows.
    Pack().strLocalPriceOnlineReal = "8,49 €";
    // The offline price is still set to $9.99, so this also shows that the local price wins when
    // both are present.
    Tap(kIap);
    EXPECT_EQ(Param(popup->lcParamUnlock, "valueResource"), "8,49 €");
}

TEST_F(PopupTrialUnlockTest, OffersTheTrialOnlyOnThePlayersSideOfVersusWithNoTrialRunning) {
    struct Case {
        const char* name;
        FightMode mode;
        bool trialRunning;
        bool opponentSide;
        bool shown;
    };
    // The first row meets all the conditions, and each later row breaks a single one, so a hidden
    // trial button points to that condition.
    const Case cases[] = {
        {"versus, player's side", FightMode::VersusMode, false, false, true},
        {"a trial runs", FightMode::VersusMode, true, false, false},
        {"the opponent's side", FightMode::VersusMode, false, true, false},
        {"outside versus", FightMode::Tourament, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.mode);
        // Confirming the player's pick moves the selection on to the opponent's side, where a
        // trial makes no sense for the popup to offer.
        if (c.opponentSide) panels.versus->ClickPick();
        panels.versus->isWatchAdsTrial = c.trialRunning;
        Tap(kCoin);
        // The fighter is checked even where the button is hidden, so a popup that did not open for
        // the tap cannot pass as one without a trial.
        EXPECT_EQ(static_cast<int>(popup->cacheElement.name), kCoin);
        EXPECT_EQ(TrialShown(), c.shown);
    }
}

TEST_F(PopupTrialUnlockTest, TheTrialVideoMakesTheFighterThePickFor899Seconds) {
    Open();
    Tap(kCoin);
    ASSERT_TRUE(engine::UiDriver::Click("PopupTrialUnlockVersus/ClickTrialBtn"));
    EXPECT_EQ(adstest::RewardedKinds(*ads), std::vector<TypeAds>{TypeAds::Trial});
    EXPECT_EQ(hub->idPlayerChoose, 0) << "nothing before the video";
    ASSERT_TRUE(harness.StepUntil([this] { return hub->idPlayerChoose == kCoin; }, 60));
    EXPECT_TRUE(hub->GetDataCollectElementById(kCoin)->isUsedTrial);
    EXPECT_TRUE(panels.versus->isWatchAdsTrial);
    EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::UserEmpty), engine::Json::Write(hub->UserEmpty))
        << "the trial's start is saved";

    // The start is read from the player record and not from the test's clock, so the limits below
    // count from the very moment the trial stored.
    const engine::DateTime started = engine::DateTime::Parse(hub->UserEmpty.dateTimeTrial.value_or("")).value();
    const auto at = [&](double seconds) {
        // Turns a moment into the clock's unit: ticks since the Unix epoch, divided by ten. With
        // ticks of 100 ns that gives microseconds, so one second is 10,000,000 ticks and becomes
        // 1,000,000.
        engine::OS::SetFixedClock((started.AddSeconds(seconds).UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
    };
    // Checks both sides of the limit: at 898 s the trial still runs and no new one is allowed, at
    // 899 s it is over. The running flag is read after CheckTimeTrial, the call that clears it.
    at(898);
    EXPECT_FALSE(hub->UserEmpty.IsCanTrial());
    panels.versus->CheckTimeTrial();
    EXPECT_TRUE(panels.versus->isWatchAdsTrial);
    at(899);
    EXPECT_TRUE(hub->UserEmpty.IsCanTrial());
    panels.versus->CheckTimeTrial();
    EXPECT_FALSE(panels.versus->isWatchAdsTrial);
}

TEST_F(PopupTrialUnlockTest, TheUnlockButtonActsByUnlockType) {
    Open();
    PopupConfirm* confirm = popup->m_PopupConfirm;
    PopupNotEnoughMoney* short_ = popup->m_PopupNotEnoughMoney;
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(short_, nullptr);
    struct Case {
        int id;
        float golds, gems;
        int confirmed;         // the fighter the confirmation was filled with; 0 for none
        UnlockType shortType;  // the currency the not-enough popup names; None when it did not open
    };
    // The rows sit on the border of the price: 250 gold buys a fighter of 250, while 249 does not.
    // The 999 of the other currency in the failing rows shows that it is not accepted in place of
    // the missing one.
    const Case cases[] = {
        {kCoin, 250, 0, kCoin, UnlockType::None},
        {kCoin, 249, 999, 0, UnlockType::UnlockCoin},
        {kGems, 0, 35, kGems, UnlockType::None},
        {kGems, 999, 34, 0, UnlockType::UnlockGems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.golds) + " " + std::to_string(c.gems));
        hub->UserEmpty.golds = c.golds;
        hub->UserEmpty.gems = c.gems;
        // Both popups keep what they were last filled with, so they are reset before each case.
        // Otherwise a value left from the row before could pass for a result of this click.
        confirm->cacheElement = Record(0);
        short_->unlockType = UnlockType::None;
        Tap(c.id);
        ASSERT_TRUE(engine::UiDriver::Click("PopupTrialUnlockVersus/ButtonPrice"));
        EXPECT_EQ(static_cast<int>(confirm->cacheElement.name), c.confirmed);
        EXPECT_EQ(short_->unlockType, c.shortType);
    }

    // An unlock video counts for the versus screen, and the popup shows the new count.
    Tap(kAds);
    ASSERT_TRUE(engine::UiDriver::Click("PopupTrialUnlockVersus/ButtonPrice"));
    EXPECT_EQ(adstest::RewardedKinds(*ads).back(), TypeAds::WatchAdsUnlock);
    // The count goes from 1 to 2 and the label follows without another tap on the cell, so the
    // open popup has refreshed itself.
    ASSERT_TRUE(harness.StepUntil([this] { return hub->GetDataCollectElementById(kAds)->numberWatchedAds == 2; }, 60));
    EXPECT_EQ(Param(popup->lcParamUnlock, "current"), "2");
}

TEST_F(PopupTrialUnlockTest, AnIapFighterBuysThePopupsProduct) {
    Open();
    engine::Services::LocalPurchases().SetInitializeDelay({1, 1});
    // Builds each store id from the enum's name, so the id of a purchase tells which product was
    // asked for.
    for (size_t i = 0; i < hub->iapData.listIapElement.size(); ++i) {
        hub->iapData.listIapElement[i].strIdIapInStore =
            "store." + std::string(engine::EnumNames<IapEnum>::Name(static_cast<IapEnum>(i)));
        engine::Services::LocalPurchases().SetStoreProduct(hub->iapData.listIapElement[i].strIdIapInStore,
                                                           {"1,00 €", 1.0, "EUR"});
    }
    popup->iapEnum = IapEnum::DreadPack;  // the product is the popup's own
    // The manager is created after the ids, the store's products and the short delay are in place,
    // so its start finds all of them.
    auto* store = engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();
    ASSERT_TRUE(harness.StepUntil([store] { return store->IsInitialized(); }, 10));

    Tap(kIap);
    ASSERT_TRUE(engine::UiDriver::Click("PopupTrialUnlockVersus/ButtonPrice"));
    std::vector<std::string> bought;
    // The service records other kinds of calls too, so the purchases are picked out. The
    // comparison with a list of one also rules out a second purchase from the same click.
    for (const auto& call : engine::Services::LocalPurchases().calls()) {
        if (call.kind == engine::LocalPurchaseService::PurchaseCall::Kind::Purchase) bought.push_back(call.productId);
    }
    EXPECT_EQ(bought, std::vector<std::string>{"store.DreadPack"});
}

}  // namespace
