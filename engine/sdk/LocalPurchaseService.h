#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/LocalStoreFile.h"
#include "engine/sdk/PurchaseService.h"
#include "engine/sdk/ServiceScheduler.h"

namespace engine {

// The in-app store's local stand-in. Tests and settings give it the store's products
// (prices, availability) and steer failures and delays; it records what the game asked and
// how the game answered each bought product.
//
// Initialize answers after the start-up delay: initialised, with every registered product
// carrying the store's data (a product the store does not know is unavailable), or failed
// with the steered reason. A purchase of an available product answers after the purchase
// delay: the listener's ProcessPurchase, or the steered failure. A purchase that cannot
// start (store not initialised, product unavailable, another purchase in flight) fails on
// the next frame.
//
// Like a real store account, it remembers what was paid for: a bought non-consumable is
// owned from then on (its product carries a receipt), and a purchase stays pending from the
// payment until the game answers Complete or confirms it. Every pending purchase is
// delivered again when the store next starts. With the setting "purchaseStoreFile" naming
// a file (outside the profile), the account and the store's products are kept there, so
// they outlive a restart and a fresh profile; without it they last for the run.
class LocalPurchaseService final : public PurchaseService {
public:
    struct PurchaseCall {
        enum class Kind { Initialize, Purchase, ConfirmPending, Restore };
        Kind kind = Kind::Initialize;
        std::string productId;                    // purchase and confirm
        std::vector<ProductDefinition> products;  // initialize
    };

    struct PurchaseAnswer {
        std::string productId;
        PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
    };

    LocalPurchaseService();

    void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) override;
    void DetachListener(const StoreListener& listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    // Answers on the next frame: false while the store is not initialised.
    void RestoreTransactions(std::function<void(bool succeeded)> done) override;

    // Steering. A change applies to every answer given after it. Defaults: the store knows no
    // product, nothing fails, start-up in 10 frames (a fixed delay draws nothing from the
    // game's generator, so a store started with the game leaves its fights as they were),
    // purchases in 30-90 frames.
    void SetStoreProduct(const std::string& productId, ProductMetadata metadata, bool available = true);
    void SetInitializeFailure(std::optional<InitializationFailureReason> reason);
    void SetPurchaseFailure(std::optional<PurchaseFailureReason> reason);
    void SetInitializeDelay(FrameDelay delay);
    void SetPurchaseDelay(FrameDelay delay);
    // The store account owns the product, as if bought earlier (on another device).
    void SetOwnedProduct(const std::string& productId);

    // What the game asked and answered.
    const std::vector<PurchaseCall>& calls() const { return calls_; }
    const std::vector<PurchaseAnswer>& answers() const { return answers_; }
    // Paid for and not yet reported complete, in the order paid.
    const std::vector<std::string>& pendingPurchases() const { return account_.pending; }
    bool Owns(const std::string& productId) const { return account_.owned.count(productId) > 0; }

    void Reset();

private:
    Product Describe(const std::string& productId) const;
    // Hands a paid purchase to the game and keeps it pending unless the game completes it.
    void HandOver(const std::string& productId);
    void RemovePending(const std::string& productId);
    void ReadAccount();
    void WriteAccount() const;
    void Deliver(const std::string& what, std::function<void(StoreListener&)> answer);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    LocalStoreFile account_;
    std::optional<InitializationFailureReason> initializeFailure_;
    std::optional<PurchaseFailureReason> purchaseFailure_;
    FrameDelay initializeDelay_;
    FrameDelay purchaseDelay_;

    StoreListener* listener_ = nullptr;
    bool initialized_ = false;
    uint64_t initializeTicket_ = 0;
    std::vector<Product> products_;
    std::optional<std::string> purchaseInFlight_;

    std::vector<PurchaseCall> calls_;
    std::vector<PurchaseAnswer> answers_;
};

}  // namespace engine
