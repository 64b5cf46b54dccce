/*
 * Takes the local store through purchases, restarts and restores to pin down what the file named
 * by the purchaseStoreFile setting keeps and what ends with the run. The fixture imitates a
 * restart by resetting the service and emptying the listener, then naming the file and the delays
 * again. Start and Buy send a request and step the harness just long enough for the answer. The
 * listener's answer decides whether a purchase is finished or stays pending for the next start.
 * The last test works without the fixture and watches the random generator instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/sdk/Services.h"
#include "engine/settings/Settings.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempFolder.h"

using engine::ProductType;
using engine::PurchaseProcessingResult;

namespace {

engine::LocalPurchaseService& Store() { return engine::Services::LocalPurchases(); }

// A game that answers each bought product as told and notes what it was handed.
class AnsweringShop : public engine::StoreListener {
public:
    std::vector<std::string> bought;
    // Read at the moment of a delivery, so a test sets it before the Buy or Start that brings one.
    // A restart puts it back to Complete.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    int started = 0;

    void OnInitialized() override { ++started; }
    void OnInitializeFailed(engine::InitializationFailureReason) override {}
    PurchaseProcessingResult ProcessPurchase(const engine::Product& product) override {
        bought.push_back(product.definition.id);
        return answer;
    }
    void OnPurchaseFailed(const engine::Product&, engine::PurchaseFailureReason) override {}
};

const std::vector<engine::ProductDefinition> kProducts{
    {"game.gems.1", ProductType::Consumable},
    {"game.pack.starter", ProductType::NonConsumable},
    {"game.pack.dread", ProductType::NonConsumable},
};

// The store across restarts of the game: each start forgets everything the run held and
// keeps only what the store file holds.
class StoreAccountTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{5};
    enginetest::TempFolder folder;
    AnsweringShop shop;
    // Initialised from folder, so it has to be declared after it.
    std::string file = folder.File("account/store.json");

    void SetUp() override {
        UseFile();
        // Prices are given here and not in Restart, so a price seen after a restart has come from
        // the store file.
        Store().SetStoreProduct("game.gems.1", {"1,09 €", 1.09, "EUR"});
        Store().SetStoreProduct("game.pack.starter", {"2,09 €", 2.09, "EUR"});
        Store().SetStoreProduct("game.pack.dread", {"3,09 €", 3.09, "EUR"});
    }

    void UseFile() {
        engine::Settings::Set("purchaseStoreFile", file);
        // These delays match the steps taken by the helpers: one in Start, two in Buy. Change them
        // together, or the helpers return before the store has answered.
        Store().SetInitializeDelay({1, 1});
        Store().SetPurchaseDelay({2, 2});
    }
    void Restart() {
        Store().Reset();
        // Assigning a new shop empties bought and started, so later checks count only the new run.
        // The delays are set again after the reset.
        shop = AnsweringShop{};
        UseFile();
    }
    void Start() {
        engine::Services::Purchases().Initialize(shop, kProducts);
        harness.Step();
        // A failed ASSERT in a helper leaves only the helper; the test body goes on.
        ASSERT_TRUE(engine::Services::Purchases().IsInitialized());
    }
    void Buy(const std::string& id) {
        engine::Services::Purchases().InitiatePurchase(id);
        harness.Step(2);
    }
    bool Receipt(const std::string& id) const {
        const auto product = engine::Services::Purchases().FindProduct(id);
        // An unknown product gives false, just like a known one without a receipt.
        return product && product->hasReceipt;
    }
};

// The purchase is answered Pending in the first run and again at start 0, then Complete at start
// 1. It is therefore delivered three times in all, and the last restart delivers nothing.
TEST_F(StoreAccountTest, APurchaseNotReportedCompleteIsDeliveredAgainAtEveryStartUntilItIs) {
    Start();
    shop.answer = PurchaseProcessingResult::Pending;
    Buy("game.gems.1");
    ASSERT_EQ(shop.bought, std::vector<std::string>{"game.gems.1"});

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Restart();
        // Set between Restart, which puts the answer back to Complete, and Start, whose step
        // already makes the delivery.
        shop.answer = start == 0 ? PurchaseProcessingResult::Pending : PurchaseProcessingResult::Complete;
        Start();
        EXPECT_EQ(shop.started, 1) << "the start is told before the delivery";
        EXPECT_EQ(shop.bought, std::vector<std::string>{"game.gems.1"});
    }
    EXPECT_TRUE(Store().pendingPurchases().empty());

    Restart();
    Start();
    EXPECT_TRUE(shop.bought.empty()) << "completed: not delivered again";
    EXPECT_EQ(engine::Services::Purchases().FindProduct("game.gems.1")->metadata.localizedPriceString, "1,09 €")
        << "the store's prices are kept with the account";
}

TEST_F(StoreAccountTest, APurchaseConfirmedLaterIsNotDeliveredAgain) {
    Start();
    shop.answer = PurchaseProcessingResult::Pending;
    Buy("game.gems.1");
    ASSERT_EQ(Store().pendingPurchases(), std::vector<std::string>{"game.gems.1"});
    // Finishes the purchase without a second delivery, by product id, while the store is still
    // running.
    engine::Services::Purchases().ConfirmPendingPurchase("game.gems.1");
    Restart();
    Start();
    EXPECT_TRUE(shop.bought.empty());
}

TEST_F(StoreAccountTest, BoughtNonConsumablesAreOwnedAcrossRestartsAndRestoreRefreshesReceipts) {
    Start();
    Buy("game.pack.starter");
    Buy("game.gems.1");
    // The extra parentheses keep the macro from splitting the list at its comma; the lists of one
    // element do without them.
    ASSERT_EQ(shop.bought, (std::vector<std::string>{"game.pack.starter", "game.gems.1"}));
    EXPECT_TRUE(Receipt("game.pack.starter"));
    EXPECT_FALSE(Receipt("game.gems.1")) << "a consumable is used up, not owned";

    Restart();
    Start();
    EXPECT_TRUE(Receipt("game.pack.starter"));
    EXPECT_FALSE(Receipt("game.pack.dread"));

    Store().SetOwnedProduct("game.pack.dread");  // bought on another device
    std::vector<bool> answers;
    // The receipt of this product was still missing at the check above. The restore is what the
    // test expects to bring it, without a call to ProcessPurchase.
    engine::Services::Purchases().RestoreTransactions([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty()) << "the restore answers on a later frame";
    harness.Step();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Receipt("game.pack.dread"));
    EXPECT_TRUE(shop.bought.empty()) << "a restore hands nothing over by itself";
}

TEST_F(StoreAccountTest, ARestoreBeforeTheStoreStartsFails) {
    std::vector<bool> answers;
    engine::Services::Purchases().RestoreTransactions([&answers](bool ok) { answers.push_back(ok); });
    // The refusal comes through the same callback as a success, with false, and not as an
    // exception or a missing answer.
    harness.Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(StoreAccountTest, TheStoreFileGivesProductsAndOwnershipAndAnUnreadableOneStartsEmpty) {
    // Written before Start, which reads it: the product then costs 2.99 from the file and not the
    // 3.09 given in SetUp.
    folder.Write("account/store.json", R"({"products": [{"id": "game.pack.dread", "price": "2,99 €",
        "amount": 2.99, "currency": "EUR", "available": true}, {"id": "game.gems.1", "available": false}],
        "owned": ["game.pack.dread"], "pending": []})");
    Start();
    const auto dread = engine::Services::Purchases().FindProduct("game.pack.dread");
    ASSERT_TRUE(dread);
    EXPECT_EQ(dread->metadata.localizedPriceString, "2,99 €");
    EXPECT_DOUBLE_EQ(dread->metadata.localizedPrice, 2.99);
    EXPECT_EQ(dread->metadata.isoCurrencyCode, "EUR");
    EXPECT_TRUE(dread->availableToPurchase);
    EXPECT_TRUE(dread->hasReceipt);
    EXPECT_FALSE(engine::Services::Purchases().FindProduct("game.gems.1")->availableToPurchase);

    Restart();
    // Cut off in the middle of the list, so it does not parse. The file is replaced after the
    // reset and before the next start, and the ownership seen in the first half must be gone.
    folder.Write("account/store.json", "{\"owned\": [");
    enginetest::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("is unreadable"));
    EXPECT_FALSE(Receipt("game.pack.dread"));
}

TEST_F(StoreAccountTest, WithoutTheSettingTheAccountLastsOnlyForTheRun) {
    // SetUp has already named a file, so the setting is changed before the store starts.
    engine::Settings::Set("purchaseStoreFile", "");
    Start();
    shop.answer = PurchaseProcessingResult::Pending;
    Buy("game.pack.starter");
    ASSERT_EQ(shop.bought, std::vector<std::string>{"game.pack.starter"});
    // Also shows that the prices given in SetUp do not create the file by themselves.
    EXPECT_FALSE(std::filesystem::exists(file));
    // Restart is not used here because its UseFile would name the store file again. The purchase
    // delay is left out, as nothing is bought after this.
    Store().Reset();
    shop = AnsweringShop{};
    Store().SetInitializeDelay({1, 1});
    Start();
    EXPECT_TRUE(shop.bought.empty());
    EXPECT_FALSE(Receipt("game.pack.starter"));
}

}  // namespace

namespace {

// The game starts the store at every launch: its start must leave the game's generator, and
// so every fight after it, as it was.
TEST(StoreStart, TheDefaultStartDrawsNothingFromTheGamesGenerator) {
    enginetest::EngineHarness harness{5};
    AnsweringShop shop;
    // The first number after seed 77 is noted, then the same seed is set again. One draw by the
    // store during its start would shift the sequence, and the last comparison would fail.
    engine::Random::InitState(77);
    const uint32_t expected = engine::Random::NextUInt();
    engine::Random::InitState(77);
    engine::Services::Purchases().Initialize(shop, kProducts);
    // No delay is set in this test, so the store's own default applies and gets ten steps instead
    // of one.
    harness.Step(10);
    EXPECT_EQ(shop.started, 1);
    EXPECT_EQ(engine::Random::NextUInt(), expected);
}

}  // namespace
