/*
 * Plays an app store whose requests are recorded at once and whose answers come some frames later
 * through ServiceScheduler. Initialize builds products_ from the account and InitiatePurchase
 * works on that list; a fresh payment and a redelivered one both pass through HandOver, which
 * saves the payment before asking the game about it. Deliver picks the listener at the moment of
 * the answer, so one replaced or detached in the meantime is not called. The account is merged
 * with the store file in Initialize and written back after payments, completions and
 * SetOwnedProduct.
 */
#include "engine/sdk/LocalPurchaseService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace engine {

LocalPurchaseService::LocalPurchaseService() { Reset(); }

namespace {

std::string StoreFilePath() { return Settings::GetString("purchaseStoreFile"); }

}  // namespace

void LocalPurchaseService::Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) {
    calls_.push_back({PurchaseCall::Kind::Initialize, {}, products});
    ReadAccount();
    listener_ = &listener;
    // Only the newest start may answer. The constructor's Reset leaves the ticket at 1, so the
    // first Initialize takes 2; if a second call takes 3 before the first has answered, the first
    // callback compares 2 with 3 and returns.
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
            Product product{definition, {}, false, Owns(definition.id)};
            if (auto it = account_.products.find(definition.id); it != account_.products.end()) {
                product.metadata = it->second.metadata;
                product.availableToPurchase = it->second.available;
            }
            products_.push_back(std::move(product));
        }
        initialized_ = true;
        Deliver("store start", [](StoreListener& l) { l.OnInitialized(); });
        // Purchases paid before and never completed are delivered again.
        const std::vector<std::string> unfinished = account_.pending;
        // HandOver appends the id again, hence the loop over a copy and the removal beforehand.
        // With pending {a, b} and both answered as pending, the list goes {b}, {b, a}, {a}, {a,
        // b}: still one entry per payment, in the old order.
        for (const std::string& productId : unfinished) {
            if (FindProduct(productId)) {
                RemovePending(productId);
                HandOver(productId);
            } else {
                Log::Error("The pending purchase of '" + productId + "' names no registered product; it stays pending");
            }
        }
    });
}

void LocalPurchaseService::DetachListener(const StoreListener& listener) {
    // Compared by address, so an old listener that detaches late does not cut off the one that
    // replaced it.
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
        // Cleared before the answer goes out, so the listener can start the next purchase from
        // inside its callback.
        purchaseInFlight_.reset();
        if (purchaseFailure_) {
            const PurchaseFailureReason reason = *purchaseFailure_;
            Deliver("purchase of '" + productId + "'",
                    [this, productId, reason](StoreListener& l) { l.OnPurchaseFailed(Describe(productId), reason); });
            return;
        }
        const auto product = FindProduct(productId);
        if (product && product->definition.type == ProductType::NonConsumable) {
            account_.owned.insert(productId);
            // FindProduct returns a copy, so the receipt is set on the entries of products_
            // themselves. This must precede HandOver, whose Describe shows the product to the
            // game.
            for (auto& registered : products_) {
                if (registered.definition.id == productId) registered.hasReceipt = true;
            }
        }
        HandOver(productId);
    });
}

void LocalPurchaseService::HandOver(const std::string& productId) {
    account_.pending.push_back(productId);
    // Saved before the game is asked: with no listener attached, the payment is still on record
    // and the next successful store start delivers it.
    WriteAccount();
    Deliver("purchase of '" + productId + "'", [this, productId](StoreListener& l) {
        const PurchaseProcessingResult result = l.ProcessPurchase(Describe(productId));
        answers_.push_back({productId, result});
        if (result == PurchaseProcessingResult::Complete) {
            RemovePending(productId);
            WriteAccount();
        }
    });
}

// Takes out the earliest match only, because a product paid for twice before completion is listed
// twice. An id that is not listed is ignored.
void LocalPurchaseService::RemovePending(const std::string& productId) {
    const auto it = std::find(account_.pending.begin(), account_.pending.end(), productId);
    if (it != account_.pending.end()) account_.pending.erase(it);
}

void LocalPurchaseService::ConfirmPendingPurchase(const std::string& productId) {
    calls_.push_back({PurchaseCall::Kind::ConfirmPending, productId, {}});
    const auto it = std::find(account_.pending.begin(), account_.pending.end(), productId);
    if (it == account_.pending.end()) {
        Log::Error("No pending purchase of '" + productId + "' to confirm.");
        return;
    }
    account_.pending.erase(it);
    WriteAccount();
}

void LocalPurchaseService::RestoreTransactions(std::function<void(bool succeeded)> done) {
    calls_.push_back({PurchaseCall::Kind::Restore, {}, {}});
    ServiceScheduler::After({1, 1}, [this, done = std::move(done)] {
        if (!initialized_) {
            Log::Error("Restore of purchases: the store is not initialised");
            if (done) done(false);
            return;
        }
        // Receipts are taken afresh from the account, so a product given by SetOwnedProduct after
        // start-up gains its receipt here.
        for (auto& product : products_) product.hasReceipt = Owns(product.definition.id);
        if (done) done(true);
    });
}

// Changes the account only: products_ picks it up when the next store start succeeds, and the file
// at the next WriteAccount.
void LocalPurchaseService::SetStoreProduct(const std::string& productId, ProductMetadata metadata, bool available) {
    account_.products[productId] = {std::move(metadata), available};
}

void LocalPurchaseService::SetOwnedProduct(const std::string& productId) {
    account_.owned.insert(productId);
    WriteAccount();
}

void LocalPurchaseService::ReadAccount() {
    const std::string path = StoreFilePath();
    if (path.empty()) return;
    LocalStoreFile stored = LocalStoreFile::Read(path);
    for (auto& [id, product] : stored.products) account_.products[id] = std::move(product);
    account_.owned.insert(stored.owned.begin(), stored.owned.end());
    // A repeated Initialize reads back what WriteAccount saved; without this search each one would
    // list the same pending payments again.
    for (const std::string& id : stored.pending) {
        if (std::find(account_.pending.begin(), account_.pending.end(), id) == account_.pending.end()) {
            account_.pending.push_back(id);
        }
    }
}

void LocalPurchaseService::WriteAccount() const {
    const std::string path = StoreFilePath();
    if (!path.empty()) account_.Write(path);
}

void LocalPurchaseService::SetInitializeFailure(std::optional<InitializationFailureReason> reason) {
    initializeFailure_ = reason;
}

void LocalPurchaseService::SetPurchaseFailure(std::optional<PurchaseFailureReason> reason) {
    purchaseFailure_ = reason;
}
void LocalPurchaseService::SetInitializeDelay(FrameDelay delay) { initializeDelay_ = delay; }
void LocalPurchaseService::SetPurchaseDelay(FrameDelay delay) { purchaseDelay_ = delay; }

// Gives the listener a product even for an id that was never registered: one with that id, empty
// metadata and not available.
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

// Leaves purchaseInFlight_ alone, so refusing a second purchase does not disturb the first.
void LocalPurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason) {
    ServiceScheduler::After({1, 1}, [this, productId, reason] {
        Deliver("purchase of '" + productId + "'",
                [this, productId, reason](StoreListener& l) { l.OnPurchaseFailed(Describe(productId), reason); });
    });
}

void LocalPurchaseService::Reset() {
    account_ = {};
    initializeFailure_.reset();
    purchaseFailure_.reset();
    initializeDelay_ = {10, 10};
    purchaseDelay_ = {30, 90};
    listener_ = nullptr;
    initialized_ = false;
    // Raised, not zeroed: a start scheduled before the Reset holds an older number and so gives no
    // answer.
    ++initializeTicket_;
    products_.clear();
    purchaseInFlight_.reset();
    calls_.clear();
    answers_.clear();
}

}  // namespace engine
