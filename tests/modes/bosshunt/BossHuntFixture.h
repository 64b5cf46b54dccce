#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/RecordStore.h"
#include "core/records/StaticValue.h"
#include "economy/reward/PopupReward.h"
#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "engine/os/OS.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "modes/bosshunt/BossHuntDay.h"
#include "modes/bosshunt/BossUIController.h"
#include "tests/flow/home/HomeFixture.h"

namespace bosstest {

using hometest::Shown;

// A local date and time on a clock without time zone offset; 2026-12-28 is a Monday.
inline engine::DateTime At(int day, int hour = 10, int minute = 0, int second = 0, int month = 12) {
    return *engine::DateTime::FromParts(2026, month, day, hour, minute, second, 0);
}

inline void SetClock(const engine::DateTime& at) {
    engine::OS::SetTimeZoneOffset(0);
    engine::OS::SetFixedClock((at.UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
}

// The home scene with the boss-hunt page, on Monday 2026-12-28 at 10:00, the hunt's state
// set by each test as a player's save would hold it.
class BossHuntTest : public hometest::HomeTest {
protected:
    // The clock is set before the home fixture claims the day's login reward, so that it is
    // claimed for the day the test plays on.
    BossHuntTest() : hometest::HomeTest([] { SetClock(At(28)); }) {}

    enginetest::LogCapture log;

    BossUIController* boss() const { return Panel<BossUIController>("BossHuntPanel"); }
    UserEmpty& player() const { return hub->UserEmpty; }
    const BossData& data() const { return hub->bossData; }

    // A hunt begun today (the date under its own key) at boss `number` with that health
    // share and the boxes up to `paid` paid, saved as the game saves it.
    void HuntToday(int number, float share, int paid, int tickets = 5) {
        player().indexBossWeak = BossHuntDay::WeekdayIndex(engine::OS::Now());
        player().indexBossHunting = number;
        player().percentHpBossHunting = share;
        player().indexRewardBossRecieve = paid;
        player().yourTicket = tickets;
        player().characterIdBossHun = CharacterID::C_5Talvo;
        BossHuntDay::MarkBegun(engine::OS::Now());
        hub->SaveUserEmpty();
    }

    // The home screen's mode panel, then its boss hunt, as the player taps them.
    void OpenBossPanel() {
        OpenFreshHome();
        ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonPlay"));
        ASSERT_TRUE(engine::UiDriver::Click("SelectModeUI/BossHunt"));
        ASSERT_TRUE(Shown(boss()));
    }

    // The player record as the store holds it, that is as a restart would find it.
    static UserEmpty Stored() {
        auto stored = RecordStore::Read<UserEmpty>(StaticValue::UserEmpty);
        EXPECT_TRUE(stored);
        return stored ? *stored : UserEmpty{};
    }

    static std::string Value(const std::string& path, const std::string& parameter = "value") {
        engine::GameObject* object = engine::UiDriver::Find(path);
        auto* label = object ? object->GetComponent<engine::LocalizationParamsManager>() : nullptr;
        return label ? label->GetParameterValue(parameter) : "<no label at " + path + ">";
    }
    std::string TimeTerm() const { return boss()->lcHunting_ResetTime->Term(); }
    PopupReward* popup() const { return Panel<PopupReward>("PopupReward"); }
    std::vector<RewardElement> PopupLines() const {
        return Shown(popup()) ? popup()->m_listReward : std::vector<RewardElement>{};
    }
    int BoxGold(int number, int box) const {
        return data().listRewardBossIndexOfDay[number].listRewardBossPercent[box].listRewardElement[0].valueReward;
    }
    int BoxGem(int number, int box) const {
        return data().listRewardBossIndexOfDay[number].listRewardBossPercent[box].listRewardElement[1].valueReward;
    }
    const std::string& BossName(int weekday, int number) const {
        return data().listBossInWeakend[weekday].listPrivateBossData[number].strName;
    }
};

}  // namespace bosstest
