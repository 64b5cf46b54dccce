/*
 * Common ground for the shop tests: a fixed clock, clicks that open the shop and its tabs, a way
 * to preset the day's deal counters, and a reader for the state a deal slot displays. The clock is
 * set when the fixture is constructed and stays there until a test calls SetClock. Presets are
 * stamped with that clock, so set the time first, then the counters, then open the home screen.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "economy/shop/DealElementShop.h"
#include "economy/shop/ShopDealReset.h"
#include "economy/shop/ShopUIController.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/economy/iap/IapFixture.h"

namespace shoptest {

// 10:00 on a day of March 2026 (or another month), on a clock without time zone offset.
inline void SetClock(int day, int hour = 10, int month = 3) {
    const engine::DateTime at = *engine::DateTime::FromParts(2026, month, day, hour, 0, 0, 0);
    // With no offset the local date equals the UTC date, so an hour such as 23 stays on the day
    // that was asked for.
    engine::OS::SetTimeZoneOffset(0);
    // The fixed clock counts from the Unix epoch in units of ten ticks.
    engine::OS::SetFixedClock((at.UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
}

class ShopTest : public iaptest::IapTest {
protected:
    ShopTest() { SetClock(5); }

    ShopUIController* shop() const { return ShopUIController::THIS.get(); }

    void OpenShop() {
        // The home button is clicked only while the shop is closed, so OpenTab can be called again
        // with the shop already open.
        if (!Shown(shop())) {
            ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonShop"));
        }
    }
    void OpenTab(int tab) {
        OpenShop();
        ASSERT_TRUE(engine::UiDriver::Click("ShopPanel/Tabs/Tab" + std::to_string(tab)));
    }

    // The deals taken today, set as a player who took them earlier today left them.
    void TakenToday(int gold, int gems) {
        hub->UserEmpty.indexCollectGoldDeals = gold;
        hub->UserEmpty.indexCollectGemDeals = gems;
        hub->SaveUserEmpty();
        // Marks today's reset as done. Without this stamp the next home start could take the day
        // for a new one and set the counters just saved back to 0.
        engine::PlayerPrefs::SetString(ShopDealReset::kLastResetKey, engine::OS::Now().ToString());
        engine::PlayerPrefs::Save();
    }

    static size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    static DealState StateOf(const DealElementShop* deal) {
        // The lock decides first: no lock means the deal can be claimed. Under a lock, the claimed
        // mark separates a deal already taken from one whose turn has not come.
        if (!deal->objLock->activeSelf()) return DealState::CanClaim;
        return deal->objClaimed->activeSelf() ? DealState::Claimed : DealState::CanNotClaim;
    }
};

}  // namespace shoptest
