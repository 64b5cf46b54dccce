#include "engine/sdk/LocalPurchaseService.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

LocalPurchaseService::LocalPurchaseService() { Reset(); }

void LocalPurchaseService::Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) {
    calls_.push_back({PurchaseCall::Kind::Initialize, {}, products});
    listener_ = &listener;
    const uint64_t ticket = ++initializeTicket_;
    ServiceScheduler::After(initializeDelay_, [this, ticket, products] {
        if (ticket != initializeTicket_) return;
        if (initializeFailure_) {
            initialized_ = false;
            Deliver("store start", [reason = *initializeFailure_](StoreListener& l) { l.OnInitializeFailed(reason); });
            return;
        }
        products_.clear();
        for (const auto& definition : products) {
            Product product{definition, {}, false};
            if (auto it = store_.find(definition.id); it != store_.end()) {
                product.metadata = it->second.metadata;
                product.availableToPurchase = it->second.available;
            }
            products_.push_back(std::move(product));
        }
        initialized_ = true;
        Deliver("store start", [](StoreListener& l) { l.OnInitialized(); });
    });
}

void LocalPurchaseService::DetachListener(const StoreListener& listener) {
    if (listener_ == &listener) listener_ = nullptr;
}

std::optional<Product> LocalPurchaseService::FindProduct(const std::string& productId) const {
    for (const auto& product : products_) {
        if (product.definition.id == productId) return product;
    }
    return std::nullopt;
}

void LocalPurchaseService::InitiatePurchase(const std::string& productId) {
    calls_.push_back({PurchaseCall::Kind::Purchase, productId, {}});
    if (!initialized_) {
        Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    const auto product = FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Fail(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (purchaseInFlight_) {
        Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    purchaseInFlight_ = productId;
    ServiceScheduler::After(purchaseDelay_, [this, productId] {
        purchaseInFlight_.reset();
        if (purchaseFailure_) {
            const PurchaseFailureReason reason = *purchaseFailure_;
            Deliver("purchase of '" + productId + "'",
                    [this, productId, reason](StoreListener& l) { l.OnPurchaseFailed(Describe(productId), reason); });
            return;
        }
        Deliver("purchase of '" + productId + "'", [this, productId](StoreListener& l) {
            const PurchaseProcessingResult result = l.ProcessPurchase(Describe(productId));
            answers_.push_back({productId, result});
            if (result == PurchaseProcessingResult::Pending) pending_.push_back(productId);
        });
    });
}

void LocalPurchaseService::ConfirmPendingPurchase(const std::string& productId) {
    calls_.push_back({PurchaseCall::Kind::ConfirmPending, productId, {}});
    const auto it = std::find(pending_.begin(), pending_.end(), productId);
    if (it == pending_.end()) {
        Log::Error("No pending purchase of '" + productId + "' to confirm.");
        return;
    }
    pending_.erase(it);
}

void LocalPurchaseService::SetStoreProduct(const std::string& productId, ProductMetadata metadata, bool available) {
    store_[productId] = {std::move(metadata), available};
}

void LocalPurchaseService::SetInitializeFailure(std::optional<InitializationFailureReason> reason) {
    initializeFailure_ = reason;
}

void LocalPurchaseService::SetPurchaseFailure(std::optional<PurchaseFailureReason> reason) {
    purchaseFailure_ = reason;
}
void LocalPurchaseService::SetInitializeDelay(FrameDelay delay) { initializeDelay_ = delay; }
void LocalPurchaseService::SetPurchaseDelay(FrameDelay delay) { purchaseDelay_ = delay; }

Product LocalPurchaseService::Describe(const std::string& productId) const {
    if (auto product = FindProduct(productId)) return *product;
    return Product{{productId, ProductType::Consumable}, {}, false};
}

void LocalPurchaseService::Deliver(const std::string& what, std::function<void(StoreListener&)> answer) {
    if (!listener_) {
        Log::Error("The answer to the " + what + " was dropped: no store listener.");
        return;
    }
    answer(*listener_);
}

void LocalPurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason) {
    ServiceScheduler::After({1, 1}, [this, productId, reason] {
        Deliver("purchase of '" + productId + "'",
                [this, productId, reason](StoreListener& l) { l.OnPurchaseFailed(Describe(productId), reason); });
    });
}

void LocalPurchaseService::Reset() {
    store_.clear();
    initializeFailure_.reset();
    purchaseFailure_.reset();
    initializeDelay_ = {5, 20};
    purchaseDelay_ = {30, 90};
    listener_ = nullptr;
    initialized_ = false;
    ++initializeTicket_;
    products_.clear();
    purchaseInFlight_.reset();
    calls_.clear();
    answers_.clear();
    pending_.clear();
}

}  // namespace engine
