/*
 * Registers the shop as THIS and records its calls by name, with the argument in brackets where
 * there is one. No call here opens the panel or changes a balance.
 */
#include "economy/standins/ShopUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"
#include "modes/standins/StandInCalls.h"

engine::Ref<ShopUIController> ShopUIController::THIS;

ENGINE_RESET_HOOK(ShopUIController_THIS, [] { ShopUIController::THIS.reset(); });

void ShopUIController::OnAwake() { THIS = this; }

void ShopUIController::Watch_ADS_Shop_Success() {
    RecordStandInCall(calls, gameObject->name, "Watch_ADS_Shop_Success");
}

void ShopUIController::RewardDealsVideo(TypeAds kind) {
    // The kind is recorded as its enumeration number, so reordering TypeAds would change this
    // text.
    RecordStandInCall(calls, gameObject->name, "RewardDealsVideo(" + std::to_string(static_cast<int>(kind)) + ")");
}

void ShopUIController::OpenTabInShop(int tab) {
    RecordStandInCall(calls, gameObject->name, "OpenTabInShop(" + std::to_string(tab) + ")");
}
