/*
 * Pays gifts through whichever scene object is available. Gold and gems go to the currency
 * counters or, failing them, to the player record; a fighter goes through a celebration popup and
 * a product through the store client. When the object needed is absent, the gift is logged as not
 * given.
 */
#include "economy/gift/GiftGrants.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/iap/IAPManager.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "engine/core/Log.h"
#include "flow/selection/Collections/ScrollController.h"

namespace GiftGrants {

void PayGoldAndGems(int gold, int gem, engine::Vector3 goldFrom, engine::Vector3 gemFrom) {
    if (CoinGemController* counters = CoinGemController::THIS.get()) {
        counters->Change_Gold_Effect(static_cast<float>(gold), goldFrom);
        counters->Change_Gem_Effect(static_cast<float>(gem), gemFrom);
        // Returning here keeps the fallback below from crediting the same gift twice.
        return;
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Gift: no data hub; " + std::to_string(gold) + " gold and " + std::to_string(gem) +
                           " gems not credited");
        return;
    }
    engine::Log::Error("Gift: no currency counters; the gift is credited to the player record directly");
    // The fallback skips zero and negative amounts, so a gold-only gift leaves the gems untouched.
    if (gold > 0) hub->UserEmpty.AddGold(static_cast<float>(gold));
    if (gem > 0) hub->UserEmpty.AddGem(static_cast<float>(gem));
}

void UnlockFighter(PopupUnlockCharacter* celebration, int id) {
    if (!celebration) {
        const auto* collection = UICanvas::Collections::ScrollController::THIS.get();
        celebration = collection ? collection->m_PopupUnlockCharacter : nullptr;
    }
    if (!celebration) {
        engine::Log::Error("Gift: no unlock celebration; fighter " + std::to_string(id) + " stays locked");
        return;
    }
    // The popup is given its fighter before it opens, so it has the id by the time it shows.
    celebration->SetData(id);
    celebration->OpenPanel(0, true);
}

void GrantCatalogueProduct(IapEnum product) {
    IAPManager* store = IAPManager::THIS.get();
    if (!store) {
        engine::Log::Error(std::string("Gift: no store client to grant the catalogue product ") +
                           std::string(engine::EnumNames<IapEnum>::Name(product)) + "; nothing granted");
        return;
    }
    // The flag is a member of the store and outlasts a call; left true by an earlier restore, it
    // would still be set during this grant.
    store->isRestorePurchase = false;
    store->Buy_Success(product);
}

}  // namespace GiftGrants
