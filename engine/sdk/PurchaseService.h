#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/PurchaseTypes.h"
#include "engine/sdk/StoreListener.h"

namespace engine {

// The app store's in-app purchasing as the game sees it. Main thread; every answer goes to
// the listener given to Initialize, on the main thread.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // Registers the products and starts the store. A later call replaces the listener.
    virtual void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) = 0;
    // A listener that goes away first detaches; answers meant for it are dropped.
    virtual void DetachListener(const StoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    // A registered product with the store's data for it, once the store has started; nullopt
    // before that and for an id never registered.
    virtual std::optional<Product> FindProduct(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Ends a purchase the game answered as pending.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Refreshes what the player owns from the store account; answers on a later frame, true
    // once every owned non-consumable's product carries its receipt (FindProduct).
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;
};

}  // namespace engine
