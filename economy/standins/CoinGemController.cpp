/*
 * Applies gold and gem changes to the player record in the data hub and refreshes the two
 * counters. Both changes follow one order: find the hub, log, add, save, show. Without a hub a
 * change stops at an error, before anything is logged to analytics or credited.
 */
#include "economy/standins/CoinGemController.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsEvents.h"
#include "services/AnalyticsLogEvent.h"

engine::Ref<CoinGemController> CoinGemController::THIS;

ENGINE_RESET_HOOK(CoinGemController_THIS, [] { CoinGemController::THIS.reset(); });

namespace {

void LogChange(const std::string& event) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(event);
}

// Rounds for display only, halves away from zero: 99.5 shows as "100" while the record keeps its
// fraction.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

}  // namespace

void CoinGemController::Awake() { THIS = this; }

void CoinGemController::Start() { ShowBalances(); }

void CoinGemController::Change_Gold(float amount) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Gold change: no data hub");
        return;
    }
    LogChange(AnalyticsEvents::GoldChanged(amount));
    // A spend of 300 from 500 arrives as -300 and leaves 200. The sum is not clamped at zero, so
    // whether the player can afford it must be settled before the call.
    hub->UserEmpty.golds += amount;
    hub->SaveUserEmpty();
    ShowBalances();
}

void CoinGemController::Change_Gem(float amount) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Gem change: no data hub");
        return;
    }
    LogChange(AnalyticsEvents::GemsChanged(amount));
    hub->UserEmpty.gems += amount;
    hub->SaveUserEmpty();
    ShowBalances();
}

void CoinGemController::ShowBalances() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    if (txtGold) txtGold->text = Whole(hub->UserEmpty.golds);
    if (txtGem) txtGem->text = Whole(hub->UserEmpty.gems);
}
