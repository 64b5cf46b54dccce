/*
 * Runs the purchase service from start-up to the end of a purchase, with FakeShop listening in the
 * game's place. SetUp gives the local store its prices and fixed delays; a test then initialises
 * the service with the shop and a catalogue, asks for purchases and steps frames until the shop is
 * called back. What the shop returns from ProcessPurchase travels back to the store, which records
 * it and keeps a pending purchase until it is confirmed. Purchases need a successful start first,
 * which StartStore provides for the tests that are not about starting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/sdk/Services.h"
#include "tests/support/EngineHarness.h"

using engine::LocalPurchaseService;
using engine::ProductType;
using engine::PurchaseFailureReason;
using engine::PurchaseProcessingResult;

namespace {

// The steering and inspection side of the store; the tests make their actual requests through
// engine::Services::Purchases().
LocalPurchaseService& Store() { return engine::Services::LocalPurchases(); }

// The game's purchase handler as the store sees it: notes each answer and its frame.
class FakeShop : public engine::StoreListener {
public:
    struct Heard {
        std::string what;
        std::string productId;
        int64_t frame;
        // Lets a test compare the full list of callbacks, product and frame included, in one
        // expectation.
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    std::vector<engine::Product> bought;
    // Both failure fields start at the enumerator with value zero, which is no sign that anything
    // failed. They mean something only once heard contains the matching failure.
    engine::InitializationFailureReason initFailure{};
    PurchaseFailureReason purchaseFailure{};
    // Read when a purchase arrives, not when it is requested, so a test may change it up to that
    // moment.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    // Goes false on the first callback from another thread and stays false, so one check at the
    // end covers every callback so far.
    bool allOnMainThread = true;

    void OnInitialized() override { Note("initialized", ""); }
    void OnInitializeFailed(engine::InitializationFailureReason reason) override {
        initFailure = reason;
        Note("initialize failed", "");
    }
    PurchaseProcessingResult ProcessPurchase(const engine::Product& product) override {
        bought.push_back(product);
        Note("bought", product.definition.id);
        return answer;
    }
    void OnPurchaseFailed(const engine::Product& product, PurchaseFailureReason reason) override {
        purchaseFailure = reason;
        Note("failed", product.definition.id);
    }

private:
    void Note(std::string what, std::string id) {
        allOnMainThread = allOnMainThread && engine::MainThread::IsMainThread();
        heard.push_back({std::move(what), std::move(id), engine::Time::frameCount()});
    }
};

// The last product is registered by the game but gets no store data in SetUp, which covers an id
// the store does not know.
const std::vector<engine::ProductDefinition> kCatalogue{
    {"shop.coins.1", ProductType::Consumable},
    {"shop.removeads", ProductType::NonConsumable},
    {"shop.vip", ProductType::Subscription},
    {"shop.unlisted", ProductType::NonConsumable},
};

class PurchasesTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{3};
    FakeShop shop;

    void SetUp() override {
        Store().SetStoreProduct("shop.coins.1", {"0,99 €", 0.99, "EUR"});
        Store().SetStoreProduct("shop.removeads", {"2,99 €", 2.99, "EUR"});
        // The false marks a product that the store lists with a price but does not sell at
        // present. This is a different case from shop.unlisted, which has no price either.
        Store().SetStoreProduct("shop.vip", {"4,99 €", 4.99, "EUR"}, false);
        Store().SetInitializeDelay({2, 2});
        // Five frames leave room for tests to act while a purchase is in flight.
        Store().SetPurchaseDelay({5, 5});
    }
    // Brings the service to its initialised state and clears the "initialized" note, so heard then
    // holds purchase callbacks alone. A failed ASSERT in here ends only this helper; the calling
    // test goes on.
    void StartStore() {
        engine::Services::Purchases().Initialize(shop, kCatalogue);
        harness.Step(2);
        ASSERT_TRUE(engine::Services::Purchases().IsInitialized());
        shop.heard.clear();
    }
};

TEST_F(PurchasesTest, StartGivesEveryRegisteredProductTheStoresPriceAndAvailability) {
    auto& store = engine::Services::Purchases();
    store.Initialize(shop, kCatalogue);
    EXPECT_FALSE(store.FindProduct("shop.coins.1")) << "no store data before the store answers";
    // The start takes two frames: nothing is heard after the first, and the answer comes on the
    // second.
    harness.Step();
    EXPECT_TRUE(shop.heard.empty());
    harness.Step();
    ASSERT_EQ(shop.heard.size(), 1u);
    EXPECT_EQ(shop.heard[0].what, "initialized");
    EXPECT_TRUE(shop.allOnMainThread);
    EXPECT_TRUE(store.IsInitialized());

    const auto coins = store.FindProduct("shop.coins.1");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->definition.type, ProductType::Consumable);
    EXPECT_EQ(coins->metadata.localizedPriceString, "0,99 €");
    EXPECT_DOUBLE_EQ(coins->metadata.localizedPrice, 0.99);
    EXPECT_EQ(coins->metadata.isoCurrencyCode, "EUR");
    EXPECT_TRUE(coins->availableToPurchase);
    EXPECT_EQ(store.FindProduct("shop.removeads")->definition.type, ProductType::NonConsumable);
    EXPECT_FALSE(store.FindProduct("shop.vip")->availableToPurchase);
    // A registered product is found even if the store has no data for it, but unavailable and
    // without a price. An id that was never registered gives no product at all.
    const auto unlisted = store.FindProduct("shop.unlisted");
    ASSERT_TRUE(unlisted);
    EXPECT_FALSE(unlisted->availableToPurchase);
    EXPECT_TRUE(unlisted->metadata.localizedPriceString.empty());
    EXPECT_FALSE(store.FindProduct("shop.never.registered"));

    ASSERT_EQ(Store().calls().size(), 1u);
    // The whole catalogue goes to the store in a single call, including the product it does not
    // know.
    EXPECT_EQ(Store().calls()[0].kind, LocalPurchaseService::PurchaseCall::Kind::Initialize);
    EXPECT_EQ(Store().calls()[0].products.size(), kCatalogue.size());
}

TEST_F(PurchasesTest, StartCanFailWithTheSteeredReason) {
    Store().SetInitializeFailure(engine::InitializationFailureReason::AppNotKnown);
    engine::Services::Purchases().Initialize(shop, kCatalogue);
    harness.Step(2);
    ASSERT_EQ(shop.heard.size(), 1u);
    EXPECT_EQ(shop.heard[0].what, "initialize failed");
    EXPECT_EQ(shop.initFailure, engine::InitializationFailureReason::AppNotKnown);
    // A failed start is reported through the listener and leaves the service uninitialised.
    EXPECT_FALSE(engine::Services::Purchases().IsInitialized());
    EXPECT_STREQ(engine::ToString(shop.initFailure), "AppNotKnown");
}

TEST_F(PurchasesTest, ABoughtProductIsHandedToTheGameAndItsAnswerRecorded) {
    StartStore();
    const int64_t asked = engine::Time::frameCount();
    engine::Services::Purchases().InitiatePurchase("shop.coins.1");
    harness.Step(5);
    // The product is delivered exactly five frames after the request. The extra parentheses shield
    // the commas in the braces from the macro.
    ASSERT_EQ(shop.heard, (std::vector<FakeShop::Heard>{{"bought", "shop.coins.1", asked + 5}}));
    EXPECT_EQ(shop.bought[0].metadata.localizedPriceString, "0,99 €");

    // From here on the shop answers that it has not finished with the product. The first purchase,
    // answered with Complete, never shows up among the pending ones; this one stays there until it
    // is confirmed.
    shop.answer = PurchaseProcessingResult::Pending;
    engine::Services::Purchases().InitiatePurchase("shop.removeads");
    harness.Step(5);
    ASSERT_EQ(Store().answers().size(), 2u);
    EXPECT_EQ(Store().answers()[0].result, PurchaseProcessingResult::Complete);
    EXPECT_EQ(Store().answers()[1].productId, "shop.removeads");
    EXPECT_EQ(Store().answers()[1].result, PurchaseProcessingResult::Pending);
    EXPECT_EQ(Store().pendingPurchases(), std::vector<std::string>{"shop.removeads"});

    engine::Services::Purchases().ConfirmPendingPurchase("shop.removeads");
    EXPECT_TRUE(Store().pendingPurchases().empty());
    enginetest::LogCapture log;
    // Nothing is pending any more, so confirming again only leaves a log line.
    engine::Services::Purchases().ConfirmPendingPurchase("shop.removeads");
    EXPECT_TRUE(log.Contains("No pending purchase of 'shop.removeads'"));
}

TEST_F(PurchasesTest, ASteeredFailureReachesTheGameWithItsReason) {
    StartStore();
    for (auto reason : {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined,
                        PurchaseFailureReason::SignatureInvalid}) {
        SCOPED_TRACE(engine::ToString(reason));
        // The comparison below expects a single entry, so the previous reason's callback has to go
        // first.
        shop.heard.clear();
        Store().SetPurchaseFailure(reason);
        const int64_t asked = engine::Time::frameCount();
        engine::Services::Purchases().InitiatePurchase("shop.coins.1");
        harness.Step(5);
        EXPECT_EQ(shop.heard, (std::vector<FakeShop::Heard>{{"failed", "shop.coins.1", asked + 5}}));
        EXPECT_EQ(shop.purchaseFailure, reason);
    }
    // A failed purchase never reaches ProcessPurchase, so there is neither a product nor an answer
    // on record.
    EXPECT_TRUE(shop.bought.empty());
    EXPECT_TRUE(Store().answers().empty());
}

TEST_F(PurchasesTest, APurchaseThatCannotStartFailsOnTheNextFrame) {
    {
        enginetest::LogCapture log;
        engine::Log::SetDiagnosticsEnabled(false);  // as the game runs: a lost answer still shows
        engine::Services::Purchases().InitiatePurchase("shop.coins.1");
        harness.Step();
        // The switch is global to the log and does not follow the life of the capture, so it is
        // turned back on by hand.
        engine::Log::SetDiagnosticsEnabled(true);
        EXPECT_TRUE(log.Contains("dropped: no store listener")) << "nobody to tell before the store starts";
    }

    StartStore();
    struct Case {
        const char* productId;
        PurchaseFailureReason reason;
    };
    // This purchase takes five frames and the three cases below take one each, so it is still in
    // flight for all of them. That is why shop.removeads, an available product, is refused in the
    // last case. The five steps after the loop bring the total to eight and let it finish.
    engine::Services::Purchases().InitiatePurchase("shop.coins.1");
    for (const Case& c : {Case{"shop.vip", PurchaseFailureReason::ProductUnavailable},
                          Case{"shop.never.registered", PurchaseFailureReason::ProductUnavailable},
                          Case{"shop.removeads", PurchaseFailureReason::ExistingPurchasePending}}) {
        SCOPED_TRACE(c.productId);
        shop.heard.clear();
        engine::Services::Purchases().InitiatePurchase(c.productId);
        harness.Step();
        ASSERT_EQ(shop.heard.size(), 1u);
        EXPECT_EQ(shop.heard[0].what, "failed");
        EXPECT_EQ(shop.heard[0].productId, c.productId);
        EXPECT_EQ(shop.purchaseFailure, c.reason);
    }
    harness.Step(5);
    EXPECT_EQ(shop.bought.size(), 1u) << "the purchase in flight still ends";
}

TEST_F(PurchasesTest, NotInitialisedPurchaseFailsAsUnavailable) {
    Store().SetInitializeFailure(engine::InitializationFailureReason::PurchasingUnavailable);
    engine::Services::Purchases().Initialize(shop, kCatalogue);
    harness.Step(2);
    // Removes the note of the failed start, so that the one entry expected below is the purchase's
    // own failure.
    shop.heard.clear();
    engine::Services::Purchases().InitiatePurchase("shop.coins.1");
    harness.Step();
    ASSERT_EQ(shop.heard.size(), 1u);
    // Unlike a purchase made before any start, this one is answered: the failed Initialize has
    // still given the service a listener.
    EXPECT_EQ(shop.purchaseFailure, PurchaseFailureReason::PurchasingUnavailable);
}

TEST_F(PurchasesTest, ADetachedListenerHearsNothingMore) {
    StartStore();
    engine::Services::Purchases().InitiatePurchase("shop.coins.1");
    // Detached with the purchase in flight. When it ends five frames later the result is logged as
    // dropped, and with nobody to return an answer none is recorded.
    engine::Services::Purchases().DetachListener(shop);
    enginetest::LogCapture log;
    harness.Step(5);
    EXPECT_TRUE(shop.heard.empty());
    EXPECT_TRUE(log.Contains("dropped"));
    EXPECT_TRUE(Store().answers().empty());
}

}  // namespace
