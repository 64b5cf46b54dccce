/*
 * Sets up a PVP fight and gives the result tests short ways to read its effects. SetUp gives the
 * hub known rewards and a known PVP record, and starts collecting web request paths; StartPvp then
 * runs the match up to the fight. The helpers read three places: live values from the hub, saved
 * ones from the record store, and screen state below the WinLosePVP object.
 */
#pragma once

#include <string>

#include "core/hub/RecordStore.h"
#include "core/records/DataPVPOnline.h"
#include "core/records/StaticValue.h"
#include "core/records/UserEmpty.h"
#include "engine/sdk/Services.h"
#include "engine/storage/CredentialStore.h"
#include "engine/ui/UiDriver.h"
#include "modes/pvp/WinLosePVP.h"
#include "online/server/GameServerClient.h"
#include "tests/flow/match/SwitchingFightFixture.h"

namespace pvptest {

// A PVP fight on the fight scene the game builds. Reward row 2 is set apart from the
// other rows and from the defaults; the player holds points, fights and wins of their own.
class PvpFightTest : public SwitchingFightTest {
protected:
    static constexpr int64_t kPoints = 1234;
    WinLosePVP* result = nullptr;
    std::vector<std::string> paths;  // requests handed to the web client

    void SetUp() override {
        SwitchingFightTest::SetUp();
        // Row 2 pays 137 gold and 6 gems, so a result that reads a neighbouring row gives visibly
        // different amounts.
        hub->dataVersusReward.listReward = {{11, 1}, {22, 2}, {137, 6}, {44, 4}};
        hub->dataPVP.LPoint = kPoints;
        hub->dataPVP.totalNumFight = 9;
        hub->dataPVP.totalNumWin = 4;
        // The path arrives as a view, so it is copied into a string that outlasts the call.
        GameServerClient::SetListener([this](std::string_view path, const std::string&) { paths.emplace_back(path); });
    }

    // The opponent must be chosen before StartMatch. The result pointer is fetched again for each
    // match.
    void StartPvp() {
        hub->idNpcChoose = kNpcId;
        StartMatch(FightMode::FakeAIReal);
        result = GameManager::WinLosePVP.get();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(StepToFight());
    }

    const RewardMode& Row() const { return hub->dataVersusReward.listReward[2]; }
    float Gold() const { return hub->UserEmpty.golds; }
    float Gems() const { return hub->UserEmpty.gems; }
    // If nothing was saved, a default record comes back and the comparison fails without a crash.
    static UserEmpty StoredUser() { return RecordStore::Read<UserEmpty>(StaticValue::UserEmpty).value_or(UserEmpty{}); }
    static DataPVPOnline StoredPvp() {
        return RecordStore::Read<DataPVPOnline>(StaticValue::PVPData).value_or(DataPVPOnline{});
    }
    // Finds the event anywhere in the list so far; it says nothing about how often or when it was
    // logged.
    static bool Logged(const std::string& event) {
        for (const auto& logged : engine::Services::LocalAnalytics().events()) {
            if (logged.name == event) return true;
        }
        return false;
    }
    static bool Shown(const std::string& path) { return engine::UiDriver::IsShown("WinLosePVP/" + path); }
    static bool Click(const std::string& path) { return engine::UiDriver::Click("WinLosePVP/" + path); }
};

}  // namespace pvptest
