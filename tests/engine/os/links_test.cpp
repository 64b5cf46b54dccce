/*
 * Checks what OS does with links the game asks to open, and which answers it takes from the
 * settings. OpenURL records every request made here, but passes a link to the opener only if its
 * scheme is accepted and the setting openLinks is on. The fixture installs an opener that collects
 * the links, so tests can compare what was requested with what was opened.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::OS;
using engine::Settings;
using enginetest::EngineHarness;
using enginetest::LogCapture;
using enginetest::TempFolder;
using testing::ElementsAre;

class OSLinks : public testing::Test {
protected:
    // The body runs after harness and opened are built, so the opener is set on a fresh engine and
    // has a list to add to.
    OSLinks() {
        OS::SetLinkOpener([this](const std::string& url) { opened.push_back(url); });
    }
    EngineHarness harness;
    std::vector<std::string> opened;
};

TEST_F(OSLinks, RecordedButNotOpenedWhileTheSettingIsOff) {
    LogCapture capture;
    OS::OpenURL("https://example.com/privacy");
    OS::OpenURL("mailto:feedback@example.com?subject=Hi");
    EXPECT_THAT(OS::RequestedURLs(),
                ElementsAre("https://example.com/privacy", "mailto:feedback@example.com?subject=Hi"));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(capture.Contains("error")) << capture.All();
}

TEST_F(OSLinks, OpenedWhenTheProfileAllowsIt) {
    TempFolder profile;
    // Written before the folder is set, so the setting is there whenever the profile is read.
    profile.Write("settings.json", R"({"openLinks": true})");
    OS::SetProfileFolder(profile.path());
    OS::OpenURL("http://example.com/a b");
    OS::OpenURL("HTTPS://example.com/store?id=x");
    OS::OpenURL("mailto:feedback@example.com");
    // Links arrive exactly as given: the space is not escaped and the upper-case scheme, though
    // accepted, is not rewritten.
    EXPECT_THAT(opened,
                ElementsAre("http://example.com/a b", "HTTPS://example.com/store?id=x", "mailto:feedback@example.com"));
}

TEST_F(OSLinks, OtherSchemesAreRefusedEvenWhenAllowed) {
    // With opening allowed, a link that stays unopened was stopped by its scheme and not by the
    // setting.
    Settings::Set("openLinks", true);
    LogCapture capture;
    // "httpx" begins with an accepted scheme, so it shows that the scheme is compared whole.
    const std::vector<std::string> refused = {"file:///etc/passwd",    "javascript:alert(1)", "--help",
                                              "example.com/no-scheme", "httpx://example.com", ""};
    for (const auto& url : refused) OS::OpenURL(url);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(OS::RequestedURLs(), refused);
    EXPECT_EQ(capture.Count("error: OpenURL: refused"), refused.size()) << capture.All();
}

TEST_F(OSLinks, ResetForgetsTheRecord) {
    OS::OpenURL("https://example.com");
    OS::Quit();
    EXPECT_TRUE(OS::QuitRequested());
    engine::Engine::Reset();
    EXPECT_TRUE(OS::RequestedURLs().empty());
    EXPECT_FALSE(OS::QuitRequested());
}

TEST(OSApps, InstalledAppsComeFromTheSetting) {
    EngineHarness harness;
    EXPECT_FALSE(OS::IsAppInstalled("com.example.social"));
    Settings::Set("installedApps", Settings::Json::array({"com.example.social", "com.example.mail"}));
    EXPECT_TRUE(OS::IsAppInstalled("com.example.social"));
    // A prefix of an installed identifier does not count as installed.
    EXPECT_FALSE(OS::IsAppInstalled("com.example"));

    LogCapture capture;
    // A plain string where a list is expected is reported once and read as no apps, even though
    // its text equals the identifier asked for.
    Settings::Set("installedApps", "com.example.social");
    EXPECT_FALSE(OS::IsAppInstalled("com.example.social"));
    EXPECT_EQ(capture.Count("error: OS: the setting installedApps"), 1u) << capture.All();
}

TEST(OSApplication, VersionAndIdentifierAreSettings) {
    EngineHarness harness;
    EXPECT_EQ(OS::ApplicationVersion(), "1.0.0");
    EXPECT_FALSE(OS::ApplicationIdentifier().empty());
    Settings::Set("appVersion", "2.3.4");
    EXPECT_EQ(OS::ApplicationVersion(), "2.3.4");
}

}  // namespace
