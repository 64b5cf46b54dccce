/*
 * Checks the player record's timers, balances, survival reset and save callback. The fixture pins
 * the time zone and installs a save handler that counts calls and notes the gold balance, so a
 * test can tell a saved change from one that stays in memory. SetNow places the clock relative to
 * one stored date, which makes the waiting times exact. The last test stands outside the fixture
 * because it controls when the harness ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/records/UserEmpty.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "tests/core/records/RecordSamples.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::DateTime;
using engine::OS;

constexpr int64_t kMicros = 1'000'000;
// 2024-03-05T14:07:09+07:00
constexpr int64_t kTrialUnix = 1709622429;

// The save handler belongs to the UserEmpty class rather than to one record, so it serves each
// record a test creates.
class UserEmptyOperations : public ::testing::Test {
protected:
    void SetUp() override {
        OS::SetTimeZoneOffset(7 * 60);
        UserEmpty::SetSaveHandler([this](UserEmpty& saved) {
            savedGolds.push_back(saved.golds);
            ++saves;
        });
    }

    // The clock this many seconds after the stored trial start, in microseconds.
    void SetNow(double secondsAfter) {
        // The offset is a double so that fractions such as 899.5 seconds can be tested; the sum is
        // in whole microseconds.
        OS::SetFixedClock(kTrialUnix * kMicros + static_cast<int64_t>(secondsAfter * kMicros));
    }

    enginetest::EngineHarness harness;
    int saves = 0;
    std::vector<float> savedGolds;
};

// The same instant as kTrialUnix, written in the offset that the fixture sets.
const std::string kStored = "2024-03-05T14:07:09.0000000+07:00";

// The trial opens at 899 seconds and the free spin at 900, both inclusive. At 899.5 only the trial
// is open. A stored date ahead of the clock leaves both closed.
TEST_F(UserEmptyOperations, TrialAndFreeSpinWaitOnTheirOwnThresholds) {
    struct Case {
        double secondsAfter;
        bool trial;
        bool freeSpin;
    };
    const std::vector<Case> cases = {
        {-10, false, false},  // a date in the future
        {0, false, false},    {898.9, false, false}, {899, true, false},
        {899.5, true, false}, {900, true, true},     {86400 * 3, true, true},
    };
    UserEmpty user;
    user.dateTimeTrial = kStored;
    user.dateTimeFreeSpin = kStored;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAfter);
        SetNow(c.secondsAfter);
        EXPECT_EQ(user.IsCanTrial(), c.trial);
        EXPECT_EQ(user.IsCanFreeSpin(), c.freeSpin);
    }
    // Asking about a readable date has no side effects: no save and no rewritten text.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(user.dateTimeTrial, kStored);
}

// The text differs from kStored by its offset alone. Comparing local times instead of instants
// would be off by seven hours.
TEST_F(UserEmptyOperations, AStoredDateInAnotherOffsetCountsByInstant) {
    UserEmpty user;
    user.dateTimeFreeSpin = "2024-03-05T07:07:09.0000000+00:00";  // the same instant at UTC
    SetNow(900);
    EXPECT_TRUE(user.IsCanFreeSpin());
    SetNow(899.5);
    EXPECT_FALSE(user.IsCanFreeSpin());
}

// Two of the texts are near misses: one lacks the T, the fraction and the offset, the other just
// the fraction. A repaired date lies 86400 seconds back, well past both thresholds, so the answer
// is yes at once.
TEST_F(UserEmptyOperations, AnUnreadableDateIsRepairedToOneDayAgoAndSaved) {
    const std::vector<std::optional<std::string>> unreadable = {"not a date", "", "2024-03-05 14:07:09",
                                                                "2024-03-05T14:07:09+07:00", std::nullopt};
    // The clock must stand still, or the repaired text would differ from the one computed here.
    SetNow(0);
    const std::string dayAgo = OS::Now().AddDays(-1).ToString();
    engine::Log::SetDiagnosticsEnabled(false);  // as the data hub runs the game
    for (const auto& text : unreadable) {
        SCOPED_TRACE(text.value_or("null"));
        enginetest::LogCapture log;
        saves = 0;
        UserEmpty spin;
        spin.dateTimeFreeSpin = text;
        EXPECT_TRUE(spin.IsCanFreeSpin());
        EXPECT_EQ(spin.dateTimeFreeSpin, dayAgo);
        EXPECT_EQ(saves, 1);

        UserEmpty trial;
        trial.dateTimeTrial = text;
        EXPECT_TRUE(trial.IsCanTrial());
        EXPECT_EQ(trial.dateTimeTrial, dayAgo);
        EXPECT_EQ(saves, 2);
        // One error for the spin and one for the trial, reported even with diagnostics turned off.
        EXPECT_EQ(log.Count("error: UserEmpty: stored date is not a round-trip date"), 2u) << log.All();
    }
}

// The second call reads the repaired date, so there is one save and not one per call.
TEST_F(UserEmptyOperations, RepairedDateIsReadableOnTheNextAsk) {
    UserEmpty user;
    user.dateTimeFreeSpin = "garbage";
    SetNow(0);
    EXPECT_TRUE(user.IsCanFreeSpin());
    EXPECT_TRUE(user.IsCanFreeSpin());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(DateTime::Parse(*user.dateTimeFreeSpin).ok());
}

TEST_F(UserEmptyOperations, TrialLogsTheParsedDate) {
    enginetest::LogCapture log;
    UserEmpty user;
    user.dateTimeTrial = kStored;
    SetNow(1);
    user.IsCanTrial();
    EXPECT_TRUE(log.Contains("Parse time to:" + kStored)) << log.All();
}

// Balances may go below zero: 300 - 500 gives -200. Each call saves, even adding 0, which makes
// four saves here.
TEST_F(UserEmptyOperations, AddGoldAndGemChangeTheBalanceWithoutBoundAndSave) {
    UserEmpty user;
    user.golds = 300;
    user.gems = 4;
    user.AddGold(-500);
    EXPECT_FLOAT_EQ(user.golds, -200);
    // The handler saw -200, so it runs after the balance has changed.
    EXPECT_EQ(savedGolds, std::vector<float>{-200});
    user.AddGold(250.5f);
    EXPECT_FLOAT_EQ(user.golds, 50.5f);
    user.AddGem(-10);
    EXPECT_FLOAT_EQ(user.gems, -6);
    user.AddGem(0);
    EXPECT_FLOAT_EQ(user.gems, -6);
    EXPECT_EQ(saves, 4);
}

// A missing handler is no reason to drop the change; it is applied, and the lack of a save is
// logged.
TEST_F(UserEmptyOperations, WithoutAHubTheChangeStaysInMemoryAndIsReported) {
    UserEmpty::SetSaveHandler(nullptr);
    enginetest::LogCapture log;
    UserEmpty user;
    user.AddGold(100);
    EXPECT_FLOAT_EQ(user.golds, 100);
    EXPECT_TRUE(log.Contains("no save handler")) << log.All();
}

// Starts from the filled sample, whose run values are not 0, so a field the reset forgets is
// noticed.
TEST_F(UserEmptyOperations, ResetSurvivalClearsTheRunAndKeepsTheBests) {
    UserEmpty user = samples::User();
    const UserEmpty before = user;
    user.ResetSurvival();
    EXPECT_EQ(user.valueIncreaseAttack, 0);
    EXPECT_EQ(user.valueIncreaseMaxHP, 0);
    EXPECT_EQ(user.valueIncreaseCrit, 0);
    EXPECT_EQ(user.valueIncreaseMaxMP, 0);
    EXPECT_EQ(user.valueLifeSteal, 0);
    EXPECT_EQ(user.valueNumberTheFury, 0);
    EXPECT_EQ(user.roundSurvival, 0);
    EXPECT_EQ(user.bestScoreSurvival, before.bestScoreSurvival);
    EXPECT_EQ(user.bestGoldCollectSurvival, before.bestGoldCollectSurvival);
    EXPECT_EQ(user.bestGemCollectSurvival, before.bestGemCollectSurvival);
    EXPECT_EQ(user.characterIdSurvival, before.characterIdSurvival);
    EXPECT_EQ(user.totalBossDefeated, before.totalBossDefeated);
    EXPECT_EQ(user.golds, before.golds);
    // The reset doesn't save by itself. A caller that wants the cleared run stored has to do so.
    EXPECT_EQ(saves, 0);
}

// The counter outlives both harnesses, so a handler left over from the first one would raise it
// instead of touching a dead variable.
TEST(UserEmptySaveHandler, IsForgottenByTheEngineReset) {
    int saves = 0;
    {
        enginetest::EngineHarness harness;
        UserEmpty::SetSaveHandler([&saves](UserEmpty&) { ++saves; });
    }
    enginetest::EngineHarness harness;
    enginetest::LogCapture log;
    UserEmpty user;
    user.AddGem(1);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.Contains("no save handler"));
}

}  // namespace
