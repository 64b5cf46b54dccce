#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
class LocalPurchaseService final : public PurchaseService {
public:
    struct PurchaseCall {
        enum class Kind { Initialize, Purchase, ConfirmPending };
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

    // Steering. A change applies to every answer given after it. Defaults: the store knows no
    // product, nothing fails, start-up in 5-20 frames, purchases in 30-90 frames.
    void SetStoreProduct(const std::string& productId, ProductMetadata metadata, bool available = true);
    void SetInitializeFailure(std::optional<InitializationFailureReason> reason);
    void SetPurchaseFailure(std::optional<PurchaseFailureReason> reason);
    void SetInitializeDelay(FrameDelay delay);
    void SetPurchaseDelay(FrameDelay delay);

    // What the game asked and answered.
    const std::vector<PurchaseCall>& calls() const { return calls_; }
    const std::vector<PurchaseAnswer>& answers() const { return answers_; }
    const std::vector<std::string>& pendingPurchases() const { return pending_; }

    void Reset();

private:
    struct StoreEntry {
        ProductMetadata metadata;
        bool available = true;
    };

    Product Describe(const std::string& productId) const;
    void Deliver(const std::string& what, std::function<void(StoreListener&)> answer);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    std::map<std::string, StoreEntry> store_;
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
    std::vector<std::string> pending_;
};

}  // namespace engine
