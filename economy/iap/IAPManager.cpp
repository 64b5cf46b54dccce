/*
 * Runs purchases from store set-up to confirmed grant. Start sets up the store once per run; its
 * answer fills the two static service pointers, then copies prices into the hub's catalogue and
 * raises onValueIapLoaded. A purchase goes out through BuyProductID and comes back through
 * ProcessPurchase, which hands the grant to PurchaseGrant and tells the store whether it is
 * finished. Grants that could not be saved wait in awaitingSave_ for Update to commit and confirm
 * them. Restores take their own path through FinishRestore but share GrantAndAnnounce.
 */
#include "economy/iap/IAPManager.h"

#include <algorithm>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/iap/PopupRestorePurchases.h"
#include "economy/iap/PurchaseGrant.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/json/EnumNames.h"
#include "engine/net/Network.h"
#include "engine/sdk/Services.h"
#include "engine/settings/Settings.h"
#include "flow/home/PanelBase.h"
#include "online/account/Popup_NoInternet.h"
#include "services/AnalyticsEvents.h"
#include "services/AnalyticsLogEvent.h"

namespace {

constexpr int kNonConsumable = 1;

// The instance the store answers; when it goes, the next one sets the store up again.
IAPManager* setUpBy = nullptr;

std::string NameOf(IapEnum iapEnum) { return std::string(engine::EnumNames<IapEnum>::Name(iapEnum)); }

// Returns a pointer into the hub's own list, so it must not be kept across a change of that list's
// size. Null means either no hub or an id the catalogue does not hold.
IapElement* EntryOfStoreId(const std::string& storeId) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return nullptr;
    auto& entries = hub->iapData.listIapElement;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&storeId](const IapElement& entry) { return entry.strIdIapInStore == storeId; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<std::string> IAPManager::kFakePriceProducts{
    "com.tolv.ferrowind.duskmarrow.palecrest.fake.2.99",  "com.tolv.ferrowind.duskmarrow.palecrest.fake.3.99",
    "com.tolv.ferrowind.duskmarrow.palecrest.fake.4.99",  "com.tolv.ferrowind.duskmarrow.palecrest.fake.5.99",
    "com.tolv.ferrowind.duskmarrow.palecrest.fake.6.99",  "com.tolv.ferrowind.duskmarrow.palecrest.fake.7.99",
    "com.tolv.ferrowind.duskmarrow.palecrest.fake.8.99",  "com.tolv.ferrowind.duskmarrow.palecrest.fake.12.99",
    "com.tolv.ferrowind.duskmarrow.palecrest.fake.59.99",
};

engine::Ref<IAPManager> IAPManager::THIS;
engine::UiEvent<> IAPManager::onValueIapLoaded;
engine::UiEvent<IapEnum> IAPManager::onPackBought;
engine::PurchaseService* IAPManager::m_StoreController = nullptr;
engine::PurchaseService* IAPManager::m_StoreExtensionProvider = nullptr;

ENGINE_RESET_HOOK(IAPManager_statics, [] {
    IAPManager::THIS.reset();
    IAPManager::onValueIapLoaded.RemoveAllListeners();
    IAPManager::onPackBought.RemoveAllListeners();
    IAPManager::m_StoreController = nullptr;
    IAPManager::m_StoreExtensionProvider = nullptr;
    setUpBy = nullptr;
});

void IAPManager::Awake() { THIS = this; }

void IAPManager::Start() {
    // The pointer is static, so an instance started after the store has answered does not register
    // the products again.
    if (!m_StoreController) InitializePurchasing();
}

void IAPManager::Update() {
    // The countdown moves only while something waits. A purchase queued with 60 is tried on the
    // 60th Update after it, when the decrement reaches 0.
    if (awaitingSave_.empty() || --framesToRetry_ > 0) return;
    framesToRetry_ = kSaveRetryFrames;
    // Nothing unsaved means there is nothing left to commit here, so the purchases can be
    // confirmed at once. A failed commit leaves the queue whole for the next round, 60 frames on.
    if (!RecordStore::Unsaved().empty() && !RecordStore::Commit()) return;
    // Confirming comes strictly after the commit: a purchase confirmed before its grant was stored
    // would be lost if the game stopped in between.
    for (const std::string& productId : awaitingSave_) engine::Services::Purchases().ConfirmPendingPurchase(productId);
    awaitingSave_.clear();
}

void IAPManager::OnDestroy() {
    engine::Services::Purchases().DetachListener(*this);
    // An instance that did not set the store up must leave the shared pointers alone, or its end
    // would cut off the instance still using them. When the owner goes they are cleared, and the
    // next Start sees null and sets up again.
    if (setUpBy != this) return;
    setUpBy = nullptr;
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
}

bool IAPManager::IsInitialized() const { return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr; }

bool IAPManager::HasInternet() {
    if (engine::Network::IsReachable()) return true;
    engine::Log::Error("Error. Check internet connection!");
    return false;
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Store set-up: no data hub, so no catalogue to register");
        return;
    }
    std::vector<engine::ProductDefinition> products;
    for (const IapElement& entry : hub->iapData.listIapElement) {
        // The catalogue's number is cast straight to the store's type, so the two numberings must
        // agree; kNonConsumable above relies on the same values.
        products.push_back({entry.strIdIapInStore, static_cast<engine::ProductType>(entry.productType)});
    }
    for (const std::string& id : kFakePriceProducts) products.push_back({id, engine::ProductType::NonConsumable});
    // Recorded before the call, so the owner is already known if the store answers from inside
    // Initialize.
    setUpBy = this;
    engine::Services::Purchases().Initialize(*this, products);
}

void IAPManager::BuyProductID(IapEnum iapEnum) {
    // Cleared ahead of the early returns, so even an attempt that goes no further leaves
    // Buy_Success in purchase mode.
    isRestorePurchase = false;
    if (!HasInternet()) {
        Popup_NoInternet::OpenHeld("Purchase");
        return;
    }
    if (!IsInitialized()) {
        engine::Log::Error("BuyProductID FAIL. Not initialized.");
        // Only starts the set-up; the purchase is not resumed when the store answers, and the
        // player has to ask again.
        InitializePurchasing();
        return;
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    IapElement* entry = hub ? hub->iapData.GetElementIapById(iapEnum) : nullptr;
    if (!entry) {
        engine::Log::Error("BuyProductID: the catalogue has no entry for " + NameOf(iapEnum));
        return;
    }
    // A copy, taken before the store is asked about the product, so it also names a purchase that
    // was refused as unavailable. ProcessPurchase uses it for a log line only.
    cacheElement = *entry;
    const auto product = m_StoreController->FindProduct(entry->strIdIapInStore);
    if (!product || !product->availableToPurchase) {
        engine::Log::Error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + entry->strIdIapInStore + "'");
    m_StoreController->InitiatePurchase(entry->strIdIapInStore);
}

void IAPManager::Buy_Success(IapEnum iapEnum) { GrantAndAnnounce(iapEnum); }

bool IAPManager::GrantAndAnnounce(IapEnum iapEnum) {
    const bool saved = PurchaseGrant::Grant(iapEnum, isRestorePurchase);
    // Announced whether or not the save succeeded, and after the grant, so listeners read the
    // records as the grant left them.
    OnPackBoughtEvent(iapEnum);
    return saved;
}

void IAPManager::OnPackBoughtEvent(IapEnum iapEnum) {
    engine::Log::Info("Load Local Price");
    onPackBought.Invoke(iapEnum);
}

void IAPManager::OnLocalPriceLoaded() {
    engine::Log::Info("Load Local Price");
    onValueIapLoaded.Invoke();
}

void IAPManager::OnInitialized() {
    // Both pointers lead to the same service. They must be set before CopyStorePrices, which looks
    // products up through m_StoreController, and the prices must be copied before listeners are
    // told to read them.
    m_StoreController = &engine::Services::Purchases();
    m_StoreExtensionProvider = &engine::Services::Purchases();
    CopyStorePrices();
    OnLocalPriceLoaded();
}

void IAPManager::CopyStorePrices() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const auto price = [](const std::string& id) {
        const auto product = m_StoreController->FindProduct(id);
        return product ? product->metadata.localizedPriceString : std::string();
    };
    for (IapElement& entry : hub->iapData.listIapElement) {
        // Only entries with a configured price text get a store price. The real one comes from the
        // product itself, the other from its separate reference product; a product the store does
        // not know leaves an empty string, replacing any earlier price.
        if (!entry.strPriceOffReal.empty()) entry.strLocalPriceOnlineReal = price(entry.strIdIapInStore);
        if (!entry.strPriceOffFake.empty()) entry.strLocalPriceOnlineFake = price(entry.strIdIapBoughtFake);
    }
}

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
    engine::Log::Error(std::string("OnInitializeFailed InitializationFailureReason:") + engine::ToString(reason));
}

engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const engine::Product& product) {
    const std::string& storeId = product.definition.id;
    const IapElement* entry = EntryOfStoreId(storeId);
    if (!entry) {
        // Kept pending: a later catalogue may know it.
        engine::Log::Error("The store delivered '" + storeId + "', which the catalogue does not hold; not granted");
        return engine::PurchaseProcessingResult::Pending;
    }
    const IapEnum iapEnum = entry->iapEnum;
    if (cacheElement && cacheElement->iapEnum != iapEnum) {
        engine::Log::Info("The store delivered " + NameOf(iapEnum) + " while " + NameOf(cacheElement->iapEnum) +
                          " was asked for; " + NameOf(iapEnum) + " is granted");
    }
    // Whatever the last call left, a delivered purchase is granted as a purchase.
    isRestorePurchase = false;
    // If the save fails, the store hears Pending, the id is queued and Update confirms it later
    // without granting again. Revenue is reported here in both cases, and that later confirmation
    // does not repeat it.
    const bool saved = GrantAndAnnounce(iapEnum);
    ReportRevenue(product, iapEnum);
    if (saved) return engine::PurchaseProcessingResult::Complete;
    awaitingSave_.push_back(storeId);
    // Restarts the wait for the whole queue, so another failed save also postpones the purchases
    // queued before it.
    framesToRetry_ = kSaveRetryFrames;
    return engine::PurchaseProcessingResult::Pending;
}

void IAPManager::ReportRevenue(const engine::Product& product, IapEnum iapEnum) {
    const engine::ProductMetadata& metadata = product.metadata;
    engine::Services::Attribution().TrackEvent(
        {engine::Settings::GetString("attributionTokenPurchase"), metadata.localizedPrice, metadata.isoCurrencyCode});
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEvent(
            AnalyticsEvents::PaidInapp(metadata.localizedPrice, metadata.isoCurrencyCode, NameOf(iapEnum)));
    }
}

void IAPManager::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    engine::Log::Error("OnPurchaseFailed: FAIL. Product: '" + product.definition.id +
                       "', PurchaseFailureReason: " + engine::ToString(reason));
}

void IAPManager::RestorePurchases() {
    if (!HasInternet()) {
        Popup_NoInternet::OpenHeld("Purchase");
        return;
    }
    if (!IsInitialized()) {
        engine::Log::Error("RestorePurchases FAIL. Not initialized.");
        InitializePurchasing();
        return;
    }
    // The store may answer after this instance is gone, so the callback asks the reference again
    // instead of holding a bare this.
    engine::Ref<IAPManager> self(this);
    m_StoreExtensionProvider->RestoreTransactions([self](bool succeeded) {
        if (IAPManager* manager = self.get()) manager->FinishRestore(succeeded);
    });
}

void IAPManager::FinishRestore(bool succeeded) {
    if (!succeeded) {
        engine::Log::Error("RestorePurchases FAIL. The store refused the restore.");
        return;
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // Checked again because the hub or the store may have gone while the restore was running.
    if (!hub || !m_StoreController) return;
    std::vector<IapEnum> restored;
    // By position: a restored all-fighters pack marks the other packs bought as it goes.
    for (size_t i = 0; i < hub->iapData.listIapElement.size(); ++i) {
        const IapElement& entry = hub->iapData.listIapElement[i];
        // Reads the mark afresh on each pass. Once an owned all-fighters pack is restored, the
        // non-consumables after it, remove-ads excepted, are already marked and are neither
        // granted again nor named in the notice.
        if (entry.productType != kNonConsumable || entry.isBought) continue;
        const auto product = m_StoreController->FindProduct(entry.strIdIapInStore);
        if (!product || !product->hasReceipt) continue;
        const IapEnum iapEnum = entry.iapEnum;
        // Set for each product, because the listeners run by the previous grant could have started
        // a purchase, which clears it.
        isRestorePurchase = true;
        GrantAndAnnounce(iapEnum);
        restored.push_back(iapEnum);
    }
    PopupRestorePurchases::ShowResult(restored);
}
