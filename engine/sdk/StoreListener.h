#pragma once

#include "engine/sdk/PurchaseTypes.h"

namespace engine {

// The game's side of the store: told when the store is ready or failed to start, asked to
// grant each bought product, and told of each failed purchase. Called on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace engine
