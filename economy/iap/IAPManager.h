#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/IapElement.h"
#include "core/records/IapEnum.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sdk/PurchaseService.h"
#include "engine/sdk/StoreListener.h"
#include "engine/ui/UiEvent.h"

// The store client: registers the catalogue's products (and the price-reference products
// whose only use is their localised price) with the store, copies the store's prices into
// the catalogue, starts purchases by product and grants what the store reports as bought.
//
// A bought product is granted by the product the store names, not by the tile clicked
// last, and always in purchase mode (a purchase delivered again after a restart included);
// it is reported complete to the store only once its grant is saved. Restore mode is only
// for the owned non-consumables a restore finds. The store and the notifications are
// shared by the whole run; the instance that set the store up receives its answers.
class IAPManager : public engine::Component, public engine::StoreListener {
public:
    // The price-reference products, registered after the catalogue on every store set-up.
    static const std::vector<std::string> kFakePriceProducts;

    static engine::Ref<IAPManager> THIS;  // the instance that woke last
    // Raised once the store's prices were copied into the catalogue.
    static engine::UiEvent<> onValueIapLoaded;
    // Raised when a product was bought or restored, and when the data hub finds a pack complete.
    static engine::UiEvent<IapEnum> onPackBought;
    // Set when the store is initialised.
    static engine::PurchaseService* m_StoreController;
    static engine::PurchaseService* m_StoreExtensionProvider;

    // The catalogue entry of the purchase last started (it stays after the purchase).
    std::optional<IapElement> cacheElement;
    // The grant mode of Buy_Success: true grants as a restore of an earlier purchase.
    bool isRestorePurchase = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the purchase of a product; offline the no-internet popup opens instead.
    void BuyProductID(IapEnum iapEnum);
    // Grants a bought product in the mode isRestorePurchase says, saves, and announces it.
    // Never asks the store anything, so a grant made before the store is ready (a gift
    // code) completes all the same; it reports no revenue.
    void Buy_Success(IapEnum iapEnum);
    void OnPackBoughtEvent(IapEnum iapEnum);
    void OnLocalPriceLoaded();

    // Logs the reachability notice when offline.
    static bool HasInternet();
    bool IsInitialized() const;
    void InitializePurchasing();
    // Asks the store for the products the player owns and grants, as a restore, every
    // owned non-consumable the catalogue does not mark bought; the player is told what was
    // restored or that there was nothing to restore.
    void RestorePurchases();

    // The store's answers.
    void OnInitialized() override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& product) override;
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;

private:
    // Buy_Success's steps; false when the grant could not be saved.
    bool GrantAndAnnounce(IapEnum iapEnum);
    void ReportRevenue(const engine::Product& product, IapEnum iapEnum);
    void FinishRestore(bool succeeded);
    void CopyStorePrices();

    // Purchases granted whose save could not be committed: the commit is tried again once
    // a second, and they are reported complete once it lands.
    static constexpr int kSaveRetryFrames = 60;
    std::vector<std::string> awaitingSave_;
    int framesToRetry_ = 0;
};
