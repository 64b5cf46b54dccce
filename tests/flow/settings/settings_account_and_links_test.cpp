/*
 * Checks the account block, the login entry points and the outgoing links of the settings popup.
 * Each test starts from the home scene, arranges the login token, the hub's player data or the
 * network, and then opens the settings, because the block is filled on opening. Clicks go through
 * UiDriver paths, and links are read back from the list of URLs requested from the operating
 * system. The last test leaves home for a fight scene, where the same panel must leave the account
 * block alone.
 */
#include <string>

#include "core/hub/LoginToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/CredentialStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/settings/SettingPanelBuilder.h"
#include "online/account/Popup_NoInternet.h"
#include "tests/flow/settings/SettingsFixture.h"

namespace {

using engine::UiDriver;
using hometest::Shown;
using settingstest::SettingsTest;

class SettingsAccountTest : public SettingsTest {
protected:
    void SetUp() override { OpenHome(); }

    // An empty string means that no link has been requested yet, so a click that opens nothing
    // fails the comparison instead of reading from an empty list.
    std::string LastLink() const {
        const auto& links = engine::OS::RequestedURLs();
        return links.empty() ? std::string() : links.back();
    }
};

TEST_F(SettingsAccountTest, TheLoginAndSignUpButtonsOpenTheirPanelOnlineAndTheNoInternetPopupOffline) {
    struct Case {
        const char* button;
        bool online;
        const char* opened;  // none: the no-internet popup, outside the stack
    };
    // Both buttons are tried in both network states. A null name in the last column stands for a
    // refusal, and the checks below branch on it.
    const Case cases[] = {{"LoginInSetting/BtnLogin", true, "LoginPanel"},
                          {"LoginInSetting/BtnSignUp", true, "SignupPanel"},
                          {"LoginInSetting/BtnLogin", false, nullptr},
                          {"LoginInSetting/BtnSignUp", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.online ? " online" : " offline"));
        // A new home for each case keeps panels opened by the previous one from satisfying the
        // checks of the next.
        OpenFreshHome();
        engine::Network::SetReachable(c.online);
        OpenSettings();
        ASSERT_TRUE(UiDriver::Click("SettingPanel/Account/Login/ButtonLogin"));
        ASSERT_TRUE(Shown(Panel<PanelBase>("LoginInSetting")));
        EXPECT_FALSE(Shown(settings())) << "the account chooser is a popup over the settings";

        ASSERT_TRUE(UiDriver::Click(c.button));
        if (c.opened) {
            EXPECT_TRUE(Shown(Panel<PanelBase>(c.opened)));
        } else {
            // Offline neither panel may open, whichever button was pressed.
            EXPECT_FALSE(Shown(Panel<PanelBase>("LoginPanel")) || Shown(Panel<PanelBase>("SignupPanel")));
        }
        // The popup has to be visible exactly when no panel was expected, so an online case also
        // fails if it appears.
        EXPECT_EQ(ads->cgNoInternet->IsShown(), !c.opened);
        ads->cgNoInternet->ClosePanel();
    }
}

TEST_F(SettingsAccountTest, LoggedInAtHomeTheAccountBlockShowsTheAccountWithItsNameAsTyped) {
    // The stored token is what makes the player count as logged in; it has to be there before the
    // settings open.
    engine::CredentialStore::Write(LoginToken::kKey, "tok-settings");
    hub->dataPVP.userName = "<color=red>Vex</color>";
    hub->dataPVP.avatar = 41;
    hub->dataPVP.locationCountry = 186;
    OpenSettings();
    EXPECT_FALSE(UiDriver::Find("SettingPanel/Account/Login")->activeSelf());
    ASSERT_TRUE(UiDriver::IsShown("SettingPanel/Account/LoginSuccess"));
    // The tags must come back as plain characters: a name chosen by a player may not style the
    // text.
    EXPECT_EQ(UiDriver::ReadText("SettingPanel/Account/LoginSuccess/TxtUserName"), "<color=red>Vex</color>");
    EXPECT_EQ(settings()->imgAvatar->sprite, "Avatar/41");
    // Flag sprites are numbered one above the country index, so 186 gives Flag/187, while the
    // avatar number is used unchanged.
    EXPECT_EQ(settings()->imgCountry->sprite, "Flag/187");
}

TEST_F(SettingsAccountTest, AServerGivenAvatarOrCountryOutsideTheListsShowsTheFallbackAvatarAndNoFlag) {
    engine::CredentialStore::Write(LoginToken::kKey, "tok-settings");
    // One value is too high and the other negative, so both ends of the range are covered. The
    // avatar falls back to picture 3; the flag has no fallback, so its image is emptied and
    // disabled.
    hub->dataPVP.avatar = 4000;
    hub->dataPVP.locationCountry = -2;
    OpenSettings();
    EXPECT_EQ(settings()->imgAvatar->sprite, "Avatar/3");
    EXPECT_EQ(settings()->imgCountry->sprite, "");
    EXPECT_FALSE(settings()->imgCountry->enabled());
}

TEST_F(SettingsAccountTest, LoggedOutTheLoginBlockStays) {
    OpenSettings();
    EXPECT_TRUE(UiDriver::IsShown("SettingPanel/Account/Login"));
    EXPECT_FALSE(UiDriver::Find("SettingPanel/Account/LoginSuccess")->activeSelf());
}

TEST_F(SettingsAccountTest, TheLinksGoThroughTheOperatingSystem) {
    OpenSettings();
    ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonFeedback"));
    // The subject and body are percent-encoded, with the running application's version placed
    // between them.
    EXPECT_EQ(LastLink(), "mailto:feedback@example.com?subject=Feedback%20Brindlemark-Version%20" +
                              engine::OS::ApplicationVersion() +
                              "&body=Please%20tell%20us%20what%20we%20can%20improve%20in%20the%20game.");
    ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonPrivacy"));
    EXPECT_EQ(LastLink(), "https://example.com/fightgame/privacy");

    ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonFollowUs"));
    EXPECT_EQ(LastLink(), "https://social.example.com/fightgame");
    // With the social app listed as installed, the same button must switch from the web address to
    // the app's page form.
    engine::Settings::Set("installedApps", engine::Settings::Json::array({"com.example.social"}));
    ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonFollowUs"));
    EXPECT_EQ(LastLink(), "https://social.example.com/app/page/fightgame");

    ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonRate"));
    EXPECT_EQ(LastLink(), "https://play.example.com/store/apps/details?id=" + engine::OS::ApplicationIdentifier());
    EXPECT_FALSE(Shown(settings())) << "rating closes the settings";
    // Read after a simulated crash, so the flag counts only if rating committed it and did not
    // merely set it in memory.
    EXPECT_EQ(StoredAfterCrash("RateUs"), 1);
}

TEST_F(SettingsAccountTest, TheControlsHelpOpensAsAPageAndClosesBack) {
    OpenSettings();
    ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonControl"));
    EXPECT_TRUE(Shown(Panel<PanelBase>("PopupControl")));
    ASSERT_TRUE(UiDriver::Click("PopupControl/ButtonClose"));
    // Only one panel is left on the stack, so closing the help removed its page and nothing more.
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(SettingsAccountTest, OutsideTheHomeSceneTheAccountBlockIsNotFilled) {
    // A token is present, so being logged out cannot be the reason why the login block stays; only
    // the scene differs from the logged-in test at home.
    engine::CredentialStore::Write(LoginToken::kKey, "tok-settings");
    SettingController* fightSettings = nullptr;
    harness.BuildScene("GamePlay", [&fightSettings] {
        fightSettings = BuildSettingPanel(engine::GameObject::Create("Canvas")->transform, "Setting", nullptr);
    });
    harness.Step();
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "GamePlay");
    // As the pause popup opens it.
    fightSettings->FirstOpenPanel();
    EXPECT_TRUE(fightSettings->objLogin->activeSelf());
    EXPECT_FALSE(fightSettings->objLoginSucess->activeSelf());
}

}  // namespace
