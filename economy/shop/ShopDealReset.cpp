/*
 * Sets the shop's daily deal counters back once the stored reset day is no longer today.
 * ResetToday answers from the stored day alone, and RunIfDue then makes its changes inside one
 * batch, which must be committed after the last of them.
 */
#include "economy/shop/ShopDealReset.h"

#include "core/ObjectPooling.h"
#include "core/hub/DayChange.h"
#include "core/hub/RecordStore.h"
#include "engine/core/Log.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// A missing or unreadable day counts as not reset today. The reset then runs and writes a fresh
// stamp, so a damaged value lasts for one run at most.
bool ResetToday(const engine::DateTime& now) {
    if (!engine::PlayerPrefs::HasKey(ShopDealReset::kLastResetKey)) return false;
    const std::string last = engine::PlayerPrefs::GetString(ShopDealReset::kLastResetKey);
    if (!engine::DateTime::Parse(last)) {
        engine::Log::Error("Shop deals: the last reset day \"" + last + "\" is unreadable; the deals are reset");
        return false;
    }
    return !DayChange::IsOtherDay(last, now);
}

}  // namespace

bool ShopDealReset::RunIfDue() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Shop deals: no data hub; no reset");
        return false;
    }
    // One reading of the clock serves both the test and the stamp, so midnight cannot fall between
    // them.
    const engine::DateTime now = engine::OS::Now();
    if (ResetToday(now)) return false;
    RecordStore::Batch batch;
    UserEmpty& player = hub->UserEmpty;
    if (player.indexCollectGoldDeals != 0 || player.indexCollectGemDeals != 0) {
        player.indexCollectGoldDeals = 0;
        player.indexCollectGemDeals = 0;
        hub->SaveUserEmpty();
    }
    engine::PlayerPrefs::SetString(kLastResetKey, now.ToString());
    batch.Commit();
    return true;
}
