/*
 * Plays two scripted days of shop, spin, daily reward, gift code and custom hero on one profile,
 * then checks the saved records and the wallet. The store and the settings are files written
 * before the first run. The second run reuses the same scratch folder, so it continues from what
 * the first one saved. Gold is compared between the two reports, because the second day's check is
 * about the gain and not the total.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Runner.h"
#include "engine/core/Assets.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/PrefsFile.h"
#include "tests/support/TempFolder.h"

namespace {

// Product ids are this prefix plus a short name, both in the catalogue and in the list of owned
// products.
constexpr const char* kStore = "com.tolv.ferrowind.duskmarrow.palecrest.";
constexpr const char* kGiftCode = "CHN3YUKS";  // the second code of the game's list

// The price is the text to show and the amount the same value as a number; the two are passed
// separately and must agree.
nlohmann::json Product(const std::string& name, const char* price, double amount) {
    return {{"id", kStore + name}, {"price", price}, {"amount", amount}, {"currency", "USD"}, {"available", true}};
}

// A store that sells a coin pack, a fighter pack and the ad removal, which the account
// bought on another device; the settings name it and publish the gift code.
void PrepareStoreAndSettings(const enginetest::TempFolder& scratch) {
    // Only the ad removal is listed as owned, so the other two products can become bought only
    // through the script's purchases.
    const nlohmann::json store = {{"products",
                                   {Product("shopcoinpack1", "$0.99", 0.99), Product("starterpack", "$0.99", 0.99),
                                    Product("removeads", "$2.99", 2.99)}},
                                  {"owned", {std::string(kStore) + "removeads"}},
                                  {"pending", nlohmann::json::array()}};
    scratch.Write("store.json", store.dump());
    // The game's own remote configuration defaults, with this test's live code.
    std::ifstream shipped(engine::Assets::Root() + "/settings.json");
    // Starts from the shipped defaults and replaces one key, so the object written below still
    // holds all the other values.
    nlohmann::json remote = nlohmann::json::parse(shipped)["remoteConfigDefaults"];
    remote["GiftCode"] = kGiftCode;
    const nlohmann::json settings = {{"purchaseStoreFile", scratch.File("store.json")},
                                     {"remoteConfigDefaults", remote}};
    scratch.Write("profile/settings.json", settings.dump());
}

// A missing row is reported as a failure and gives a null value. EXPECT is used because the fatal
// ASSERT macros cannot stand in a function that returns a value.
nlohmann::json Record(const std::map<std::string, std::string>& rows, const std::string& key) {
    const auto found = rows.find(key);
    EXPECT_NE(found, rows.end()) << key;
    return found == rows.end() ? nlohmann::json{} : nlohmann::json::parse(found->second);
}

// The records keep the numeric id under "name". The -1 for a missing fighter cannot pass for the 0
// that the callers expect of an unlocked one.
int UnlockTypeOf(const nlohmann::json& collection, int id) {
    for (const auto& fighter : collection) {
        if (fighter["name"] == id) return fighter["unlockType"].get<int>();
    }
    ADD_FAILURE() << "no collection record for " << id;
    return -1;
}

// A day of the meta-game on a profile past the first chapter, and the day after it.
TEST(EconomyScriptTest, ADayOfPurchasesSpinDailyRewardGiftCodeAndCustomHeroThenTheNextDay) {
    enginetest::TempFolder scratch;
    PrepareStoreAndSettings(scratch);
    RunnerOptions first = apptest::ScriptOptions(scratch, "economy.play");
    // Only the first run sets a story position. The second leaves it out and takes the profile as
    // the first day left it.
    first.storyIndex = 18;
    first.clock = "2026-03-14T10:00:00";
    ASSERT_EQ(RunHeadless(first), kRunCompleted);
    const auto report = apptest::ReadReport(scratch, "report.json");
    ASSERT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();

    auto rows = enginetest::ReadPrefRows(first.profile + "/prefs.db");
    const auto player = Record(rows, "UserEmpty");
    EXPECT_TRUE(player["isFirstPurchaseGold"].get<bool>()) << "the coin pack was the first";
    EXPECT_TRUE(player["removeAds"].get<bool>()) << "restored from the store account";
    EXPECT_EQ(player["indexClass"], 1);
    EXPECT_EQ(player["indexHair"], 3);
    EXPECT_EQ(player["indexWeapon"], 2);
    EXPECT_EQ(player["indexArmor"], 5);
    EXPECT_EQ(player["strCustomName"], "Brannoc");
    // Copied, not bound to a reference: Record returns a temporary, and a reference to an element
    // inside it would dangle.
    const auto catalogue = Record(rows, "IapSave")["listIapElement"];
    EXPECT_TRUE(catalogue[1]["isBought"].get<bool>()) << "remove ads, restored";
    EXPECT_TRUE(catalogue[2]["isBought"].get<bool>()) << "the starter pack";
    EXPECT_EQ(UnlockTypeOf(Record(rows, "Collection"), 16), 0) << "the starter pack's fighter";
    EXPECT_EQ(UnlockTypeOf(Record(rows, "CustomData"), 192), 0) << "the second class, bought for gold";
    EXPECT_EQ(Record(rows, "DailyReward")["dayCurrent"], 1);
    // Redeeming must leave a row whose key starts with "GiftCode.", while the readable code may
    // appear in no key and no value of the whole store.
    bool redeemed = false;
    for (const auto& [key, text] : rows) {
        redeemed = redeemed || key.rfind("GiftCode.", 0) == 0;
        EXPECT_EQ(key.find(kGiftCode), std::string::npos) << "the code itself is never stored";
        EXPECT_EQ(text.find(kGiftCode), std::string::npos) << key;
    }
    EXPECT_TRUE(redeemed);
    // The baseline for the second day, taken after all of the first day's spending and prizes.
    const float goldAfterFirstDay = report["wallet"]["gold"].get<float>();

    RunnerOptions next = apptest::ScriptOptions(scratch, "economy_next_day.play");
    // A report of its own; the profile is the one thing the two days are meant to share.
    next.report = scratch.File("next.json");
    next.clock = "2026-03-15T10:00:00";
    ASSERT_EQ(RunHeadless(next), kRunCompleted);
    const auto nextReport = apptest::ReadReport(scratch, "next.json");
    ASSERT_TRUE(nextReport["completed"].get<bool>()) << nextReport["failure"].dump();
    rows = enginetest::ReadPrefRows(next.profile + "/prefs.db");
    EXPECT_EQ(Record(rows, "DailyReward")["dayCurrent"], 2) << "the second day claimed";
    // The later coin pack pays its 5000 + 500 once, beside the spin's prize (the wheel's
    // gold prizes are all below 5500) and the second day's gems.
    const float gained = nextReport["wallet"]["gold"].get<float>() - goldAfterFirstDay;
    // The pack alone gives 5500, the lower limit. With a spin prize below 5500 the gain stays
    // under 11000, which is exactly what a doubled pack would pay by itself, so the two limits
    // tell the cases apart.
    EXPECT_GE(gained, 5500);
    EXPECT_LT(gained, 11000) << "no first-purchase double on the second day";
}

}  // namespace
