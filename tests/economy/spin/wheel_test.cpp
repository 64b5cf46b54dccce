/*
 * Checks the wheel in three layers without the spin page: which slot a roll falls on, how the
 * table is loaded and repaired, and how the wheel moves to its resting point. A roll is matched
 * against the bands of the table, and the slot found is handed to the motion, which must stop
 * inside that slot. The table tests compare against SpinData::Fallback, from which missing or
 * wrong parts are taken.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "economy/spin/SpinData.h"
#include "economy/spin/WheelMotion.h"
#include "engine/core/Assets.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SpinRollTest, ARollLandsOnTheFirstBandThatHoldsIt) {
    const SpinData data = SpinData::Load();
    struct Case {
        int roll;
        int slot;
    };
    // Each band's lowest roll is its own, the first roll past it the next band's.
    const Case cases[] = {{0, 0},   {299, 0}, {300, 1}, {449, 1}, {450, 2}, {649, 2},  {650, 3},  {749, 3},
                          {750, 4}, {879, 4}, {880, 5}, {959, 5}, {960, 6}, {1029, 6}, {1030, 7}, {1039, 7}};
    for (const Case c : cases) {
        EXPECT_EQ(SpinData::SlotForRoll(data.percentRotate, c.roll), c.slot) << "roll " << c.roll;
    }
    // A roll that no band holds, or a table that ends early, gives slot 0.
    std::vector<PercentRoll> gap = data.percentRotate;
    // Moving the start of band 4 from 750 to 800 leaves the rolls from 750 to 799 without a band,
    // so 760 finds none.
    gap[4].minMaxPercent = {800, 880};
    EXPECT_EQ(SpinData::SlotForRoll(gap, 760), 0);
    // The two bands left end below 450, so a roll of 500 runs past the end of the table.
    EXPECT_EQ(SpinData::SlotForRoll({gap[0], gap[1]}, 500), 0);
}

TEST(SpinRollTest, TheTableHoldsTheFighterAtSlotSevenAndATenSpinPrice) {
    const SpinData data = SpinData::Load();
    ASSERT_EQ(data.percentRotate.size(), 8u);
    EXPECT_EQ(data.percentRotate[7].rewardSpin, RewardType::Character);
    EXPECT_EQ(data.percentRotate[7].valueReward, 62);
    EXPECT_GT(data.numberGemSpend10Roll, 0);
    // The table has to start at roll 0 and end at kRolls; a shorter one would send the uncovered
    // rolls to slot 0.
    EXPECT_EQ(data.percentRotate.front().minMaxPercent.front(), 0);
    EXPECT_EQ(data.percentRotate.back().minMaxPercent.back(), SpinData::kRolls);
}

// An asset written in a scratch folder, read as the wheel's table.
class SpinAssetTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    enginetest::TempFolder folder;
    enginetest::LogCapture log;

    SpinData LoadWritten(const std::string& text) {
        std::filesystem::create_directories(folder.path() / "data");
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // on disk before Load reads it. Each call replaces the text of the call before.
        std::ofstream(folder.path() / "data" / "SpinData.json") << text;
        engine::Assets::SetRoot(folder.path().string());
        return SpinData::Load();
    }
};

TEST_F(SpinAssetTest, AFaultyTableIsLoggedAndReplacedByTheSafeOne) {
    const SpinData safe = SpinData::Fallback();
    // Despite its name this holds seven bands, each 130 rolls wide and paying 7 gold, so that each
    // case can add its own slot 7 from 910 to 1040. It ends in a comma for that purpose; the case
    // of seven slots cuts the comma off to keep the text readable as JSON.
    const std::string eightGold =
        R"({"minMaxPercent":[0,130],"rewardSpin":0,"valueReward":7},{"minMaxPercent":[130,260],"rewardSpin":0,"valueReward":7},)"
        R"({"minMaxPercent":[260,390],"rewardSpin":0,"valueReward":7},{"minMaxPercent":[390,520],"rewardSpin":0,"valueReward":7},)"
        R"({"minMaxPercent":[520,650],"rewardSpin":0,"valueReward":7},{"minMaxPercent":[650,780],"rewardSpin":0,"valueReward":7},)"
        R"({"minMaxPercent":[780,910],"rewardSpin":0,"valueReward":7},)";
    // Slots and price are repaired separately: a bad slot 7 replaces the slots but keeps the price
    // of 75, and a missing price leaves the written slots alone. Only an unreadable text replaces
    // both.
    struct Case {
        const char* what;
        std::string text;
        bool safeSlots;
        float price;
        const char* logged;
    };
    const Case cases[] = {
        {"a good table",
         "{\"percentRotate\":[" + eightGold +
             R"({"minMaxPercent":[910,1040],"rewardSpin":2,"valueReward":62}],"numberGemSpend10Roll":75})",
         false, 75, ""},
        {"no ten-spin price",
         "{\"percentRotate\":[" + eightGold +
             R"({"minMaxPercent":[910,1040],"rewardSpin":2,"valueReward":62}],"numberGemSpend10Roll":0})",
         false, safe.numberGemSpend10Roll, "ten-spin price"},
        {"gold at slot 7",
         "{\"percentRotate\":[" + eightGold +
             R"({"minMaxPercent":[910,1040],"rewardSpin":0,"valueReward":62}],"numberGemSpend10Roll":75})",
         true, 75, "slot 7"},
        {"another fighter at slot 7",
         "{\"percentRotate\":[" + eightGold +
             R"({"minMaxPercent":[910,1040],"rewardSpin":2,"valueReward":76}],"numberGemSpend10Roll":75})",
         true, 75, "slot 7"},
        {"seven slots",
         "{\"percentRotate\":[" + eightGold.substr(0, eightGold.size() - 1) + R"(],"numberGemSpend10Roll":75})", true,
         75, "7 slots"},
        {"an unreadable asset", "{\"percentRotate\":", true, safe.numberGemSpend10Roll, "unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is shared by all cases, so a case without errors is recognised by a count that
        // did not grow.
        const size_t errorsBefore = log.Count("error: ");
        const SpinData data = LoadWritten(c.text);
        ASSERT_EQ(data.percentRotate.size(), 8u);
        EXPECT_EQ(data.percentRotate[7].rewardSpin, RewardType::Character);
        EXPECT_EQ(data.percentRotate[7].valueReward, 62);
        // Slot 0 tells which table is in use: the written one pays 7 there, the fallback its own
        // value.
        EXPECT_EQ(data.percentRotate[0].valueReward, c.safeSlots ? safe.percentRotate[0].valueReward : 7);
        EXPECT_FLOAT_EQ(data.numberGemSpend10Roll, c.price);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        } else {
            EXPECT_EQ(log.Count("error: "), errorsBefore) << log.All();
        }
    }
}

// The wheel's steps and resting point for every slot, computed from its motion: the
// number of 0.02 s steps depends on where in the slot it rests, never on the slot, and it
// rests exactly where its brake aims, inside the slot it pays.
TEST(WheelMotionTest, EverySlotAndOffsetRestsInsideTheRolledSlot) {
    struct Case {
        float offset;
        int steps;
    };
    // The further into the slot the wheel rests, the more steps it takes. At 0.02 seconds a step,
    // 170 steps are 3.4 seconds and 175 are 3.5.
    const Case cases[] = {{-0.4f, 170}, {-0.2f, 171}, {0.0f, 172}, {0.2f, 173}, {0.4f, 175}};
    for (int slot = 0; slot < WheelMotion::kSlots; ++slot) {
        for (const Case c : cases) {
            SCOPED_TRACE("slot " + std::to_string(slot) + " offset " + std::to_string(c.offset));
            WheelMotion wheel;
            wheel.Begin(slot, c.offset);
            int steps = 0;
            float fastest = 0;
            // The limit keeps a wheel that never stops from hanging the test; the step count below
            // then fails.
            while (wheel.Turning() && steps < 1000) {
                wheel.Step();
                ++steps;
                fastest = std::max(fastest, wheel.speed);
            }
            EXPECT_EQ(steps, c.steps);
            // The 120 slots are 15 full turns of 8, so they do not change the slot. Slot 3 with
            // offset 0.4 rests at 123.4, which rounds to 123, and 123 modulo 8 is 3.
            EXPECT_FLOAT_EQ(wheel.progressSpin, static_cast<float>(slot) + 120 + c.offset);
            EXPECT_EQ(WheelMotion::SlotAt(wheel.progressSpin), slot);
            // One slot is 45 degrees, turned in the negative direction and not wrapped: 123.4
            // gives -5553 degrees.
            EXPECT_NEAR(wheel.Angle(), -45.0f * (static_cast<float>(slot) + 120 + c.offset), 1e-3);
            EXPECT_NEAR(fastest, 1.26f, 0.005f) << "it speeds up over the first 40 slots";
        }
    }
}

TEST(WheelMotionTest, TheSlotUnderThePointerWrapsEveryEightSlots) {
    struct Case {
        float progress;
        int slot;
    };
    // Progress is rounded to the nearest slot, a half going up, and then wrapped: 7.6 becomes 8
    // and so 0, and 127.4 becomes 127 = 15 * 8 + 7. Negative values wrap too, so -0.6 becomes -1
    // and gives slot 7, where a plain remainder would be negative.
    for (const Case c :
         {Case{0.49f, 0}, Case{0.5f, 1}, Case{7.6f, 0}, Case{127.4f, 7}, Case{-0.4f, 0}, Case{-0.6f, 7}}) {
        EXPECT_EQ(WheelMotion::SlotAt(c.progress), c.slot) << c.progress;
    }
}

}  // namespace
