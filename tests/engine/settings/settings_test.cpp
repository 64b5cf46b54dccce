/*
 * Checks how a setting gets its value from four layers, the asset defaults, a user file, the
 * environment and run-time calls, and what the getters do when a value is missing, broken or of
 * the wrong type. The tests write a temporary user file or set scoped variables, read through the
 * typed getters and compare the captured log with the errors expected. Further tests follow a
 * setting into the template loader and make sure that the gift code is masked in the log.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Settings;
using enginetest::EngineHarness;
using enginetest::LogCapture;
using enginetest::ScopedEnv;
using enginetest::TempFolder;

TEST(Settings, AssetDefaultsHoldTheGameValues) {
    EngineHarness harness;
    EXPECT_EQ(Settings::GetString("gameServerBaseUrl"), "http://127.0.0.1");
    EXPECT_EQ(Settings::GetInt("gameServerPort"), 6692);
    EXPECT_TRUE(Settings::GetBool("online"));
    // The fallback is true, so a false answer proves that the key is really there.
    EXPECT_FALSE(Settings::GetBool("openLinks", true));
    EXPECT_TRUE(Settings::GetJson("installedApps").is_array());
    for (const char* key : {"adUnitInterstitial", "adUnitRewarded", "storePage", "socialPageWeb", "feedbackMail",
                            "ratingMail", "privacyPage", "attributionTokenPaidImpression"}) {
        EXPECT_FALSE(Settings::GetString(key).empty()) << key;
    }

    const Settings::Json remote = Settings::GetJson("remoteConfigDefaults");
    EXPECT_EQ(remote["TypeGift"], -1);
    EXPECT_EQ(remote["Gold"], 200);
    EXPECT_EQ(remote["Gem"], 20);
    EXPECT_EQ(remote["Character"], 0);
    EXPECT_EQ(remote["IsOneVersusRound"], 1);
    EXPECT_EQ(remote["adsDisplayTime"], 45);
    EXPECT_EQ(remote["LEVEL_SHOW_AD_INT_STORY_MODE"], 3);
    EXPECT_EQ(remote["isShowAdsWithTime"], true);
    EXPECT_EQ(remote["isShowAdsFirstStartGame"], false);
    EXPECT_EQ(remote["isNotShowInterAfterCloseRewardAds"], false);
    ASSERT_TRUE(remote["GiftCode"].is_string());
    // Only type and length are compared, so a failure here does not print the code.
    EXPECT_EQ(remote["GiftCode"].get<std::string>().size(), 8u);
}

// A missing or null value gives the fallback silently, while a value of the wrong type gives the
// fallback and logs an error.
TEST(Settings, GettersFallBackOnMissingNullAndWrongType) {
    EngineHarness harness;
    Settings::Set("aNull", nullptr);
    Settings::Set("aText", "seven");
    Settings::Set("aFraction", 2.5);
    LogCapture capture;

    EXPECT_EQ(Settings::GetInt("noSuchKey", 9), 9);
    EXPECT_EQ(Settings::GetString("aNull", "x"), "x");
    EXPECT_FALSE(Settings::Has("aNull"));
    EXPECT_TRUE(Settings::GetJson("noSuchKey").is_null());
    // Checked before the wrong-type reads below, which do log.
    EXPECT_TRUE(capture.lines().empty()) << capture.All();

    EXPECT_EQ(Settings::GetInt("aText", 4), 4);
    // A fraction is not cut down to 2 for an integer getter; it counts as the wrong type and
    // yields the fallback 4.
    EXPECT_EQ(Settings::GetInt("aFraction", 4), 4);
    EXPECT_FLOAT_EQ(Settings::GetFloat("aFraction"), 2.5f);
    // The other way round is allowed: a whole number can be read as a float without an error.
    EXPECT_FLOAT_EQ(Settings::GetFloat("gameServerPort"), 6692.0f);
    EXPECT_FALSE(Settings::GetBool("aText", false));
    EXPECT_EQ(Settings::GetString("gameServerPort", "none"), "none");
    // One error for each refused read: GetInt and GetBool for the text, GetInt alone for the
    // fraction, GetString alone for the port.
    EXPECT_EQ(capture.Count("error: Settings: \"aText\""), 2u);
    EXPECT_EQ(capture.Count("error: Settings: \"aFraction\""), 1u);
    EXPECT_EQ(capture.Count("error: Settings: \"gameServerPort\""), 1u);
}

// Objects are merged key by key and not replaced. Gem goes from 20 in the asset to 30 in the user
// file and 40 in the environment, while Gold stops at the user file's 500.
TEST(Settings, LayersOverrideKeyByKeyInOrder) {
    EngineHarness harness;
    TempFolder profile;
    profile.Write("settings.json", R"({
        "gameServerBaseUrl": "http://game.test",
        "gameServerPort": 7000,
        "openLinks": true,
        "remoteConfigDefaults": {"Gold": 500, "Gem": 30}
    })");
    ScopedEnv port("GAME_SETTING_GAMESERVERPORT", "7100");                    // case does not matter
    ScopedEnv remote("GAME_SETTING_remoteConfigDefaults", R"({"Gem": 40})");  // merges into the object
    // A variable is tried as JSON first, which makes 7100 a number; what does not parse is kept as
    // text.
    ScopedEnv text("GAME_SETTING_adUnitRewarded", "not-json-so-a-text");
    Settings::SetUserFile(profile.File("settings.json"));

    EXPECT_EQ(Settings::GetString("gameServerBaseUrl"), "http://game.test");  // user file over asset
    EXPECT_EQ(Settings::GetInt("gameServerPort"), 7100);                      // environment over user file
    EXPECT_TRUE(Settings::GetBool("openLinks"));
    EXPECT_EQ(Settings::GetString("adUnitRewarded"), "not-json-so-a-text");
    Settings::Json merged = Settings::GetJson("remoteConfigDefaults");
    EXPECT_EQ(merged["Gold"], 500);
    EXPECT_EQ(merged["Gem"], 40);
    EXPECT_EQ(merged["adsDisplayTime"], 45);  // untouched asset default
    // The capital letters matched the existing key and did not add a second one.
    EXPECT_FALSE(Settings::Has("GAMESERVERPORT"));

    Settings::Set("gameServerPort", 7200);  // run-time value over everything
    EXPECT_EQ(Settings::GetInt("gameServerPort"), 7200);
    // Run-time objects are merged as well: Gold becomes 1, and Gem keeps the 40 from the
    // environment.
    Settings::Set("remoteConfigDefaults", {{"Gold", 1}});
    merged = Settings::GetJson("remoteConfigDefaults");
    EXPECT_EQ(merged["Gold"], 1);
    EXPECT_EQ(merged["Gem"], 40);

    // Reset goes back to the asset defaults; the environment still counts on the next read.
    engine::Engine::Reset();
    EXPECT_EQ(Settings::GetString("gameServerBaseUrl"), "http://127.0.0.1");
    EXPECT_FALSE(Settings::GetBool("openLinks"));
    EXPECT_EQ(Settings::GetInt("gameServerPort"), 7100);
    // Neither the 500 from the user file nor the 1 set at run time is left after the reset.
    EXPECT_EQ(Settings::GetJson("remoteConfigDefaults")["Gold"], 200);
}

TEST(Settings, ReloadPicksUpAChangedUserFile) {
    EngineHarness harness;
    TempFolder profile;
    Settings::SetUserFile(profile.File("settings.json"));  // no file yet: defaults, no error
    LogCapture capture;
    EXPECT_EQ(Settings::GetInt("gameServerPort"), 6692);
    profile.Write("settings.json", R"({"gameServerPort": 7001})");
    // The file now exists, but values already loaded stay in force until Reload.
    EXPECT_EQ(Settings::GetInt("gameServerPort"), 6692);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("gameServerPort"), 7001);
    EXPECT_FALSE(capture.Contains("error")) << capture.All();
}

TEST(Settings, FailTemplatesMakeTheNamedTemplatesFailToLoad) {
    EngineHarness harness;
    engine::Assets::RegisterTemplate("Npc/71", [](engine::GameObject&) {});
    engine::Assets::RegisterTemplate("Npc/12", [](engine::GameObject&) {});
    EXPECT_TRUE(Settings::GetJson("failTemplates").empty()) << "the game fails none";
    // Shows that the template works, so the null further down comes from the setting and not from
    // the registration.
    EXPECT_NE(engine::Assets::Instantiate("Npc/71"), nullptr);

    TempFolder profile;
    profile.Write("settings.json", R"({"failTemplates": ["Npc/71"]})");
    Settings::SetUserFile(profile.File("settings.json"));
    LogCapture capture;
    // The setting takes effect on a template registered earlier, and only on the key it names.
    EXPECT_EQ(engine::Assets::Instantiate("Npc/71"), nullptr);
    EXPECT_NE(engine::Assets::Instantiate("Npc/12"), nullptr);
    EXPECT_TRUE(capture.Contains("error: Instantiate: the template \"Npc/71\" is made to fail")) << capture.All();

    Settings::Set("failTemplates", "Npc/12");  // a text, not a list
    // A value of the wrong type is logged and fails nothing, even though the text names this very
    // template.
    EXPECT_NE(engine::Assets::Instantiate("Npc/12"), nullptr);
    EXPECT_TRUE(capture.Contains("error: Settings: \"failTemplates\" is not a list of template keys")) << capture.All();
    engine::Assets::ForgetTemplates();
}

TEST(Settings, BadUserFileIsLoggedAndIgnored) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"truncated", R"({"gameServerPort": 7000, )", "is not valid JSON"},
        {"not an object", R"([1, 2, 3])", "is not a JSON object"},
        {"empty", "", "is not valid JSON"},
        {"nested too deep", nullptr, "is refused (JSON nested deeper than 256 levels"},
    };
    std::string deep;
    // Builds 100,000 nested objects around the number 1. The text is valid JSON, so only its
    // depth, far above 256, can get it refused.
    for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(100'000, '}');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness, folder and capture for each case keep the error count of one case out of
        // the next.
        EngineHarness harness;
        TempFolder profile;
        // The null text in the table marks the case that uses the long generated string.
        profile.Write("settings.json", c.text ? c.text : deep);
        LogCapture capture;
        Settings::SetUserFile(profile.File("settings.json"));
        EXPECT_EQ(Settings::GetInt("gameServerPort"), 6692);
        EXPECT_EQ(Settings::GetJson("remoteConfigDefaults")["Gold"], 200);
        // The file is reported once, although two settings are read after it was refused.
        EXPECT_EQ(capture.Count("error: Settings: the user file"), 1u) << capture.All();
        EXPECT_TRUE(capture.Contains(c.error)) << capture.All();
    }
}

TEST(Settings, GiftCodeNeverAppearsInTheLog) {
    EngineHarness harness;
    TempFolder profile;
    // An unclosed text: a parser's own message would quote it.
    profile.Write("settings.json", R"({"remoteConfigDefaults": {"GiftCode": "USERCODE9}})");
    LogCapture capture;
    engine::Log::SetDiagnosticsEnabled(true);
    Settings::SetUserFile(profile.File("settings.json"));

    // The broken user file is ignored, so this is the asset's code. The length shows it too: the
    // text in the file has nine characters, not eight.
    const std::string code = Settings::GetJson("remoteConfigDefaults")["GiftCode"].get<std::string>();
    ASSERT_EQ(code.size(), 8u);
    // The value is discarded; the call is made for its error message, which must not print the
    // contents of the object.
    Settings::GetInt("remoteConfigDefaults");  // a wrong-type error about the object holding it
    engine::Log::Info("Gift Code Now: " + code);
    engine::Log::Error("redeem failed for " + code);

    EXPECT_TRUE(capture.Contains("is not valid JSON")) << capture.All();
    EXPECT_EQ(capture.All().find(code), std::string::npos) << capture.All();
    EXPECT_EQ(capture.All().find("USERCODE9"), std::string::npos) << capture.All();
    // One mask for the Info line and one for the Error line, which shows that the lines were
    // logged with the code replaced and not dropped.
    EXPECT_EQ(capture.Count("***GiftCode***"), 2u) << capture.All();
}

TEST(Settings, GiftCodeFromTheEnvironmentIsMaskedToo) {
    // Declared before the harness, so the variable is set before the engine starts and restored
    // only after the harness is gone.
    ScopedEnv remote("GAME_SETTING_remoteConfigDefaults", R"({"GiftCode": "ENVCODE7"})");
    EngineHarness harness;
    LogCapture capture;
    // The environment's code replaces the asset's, and the masking has to follow the value now in
    // force.
    EXPECT_EQ(Settings::GetJson("remoteConfigDefaults")["GiftCode"], "ENVCODE7");
    engine::Log::Warning("code ENVCODE7");
    EXPECT_FALSE(capture.Contains("ENVCODE7")) << capture.All();
    EXPECT_TRUE(capture.Contains("code ***GiftCode***")) << capture.All();
}

}  // namespace
