/*
 * Sends the entered name and password to the server and, on success, fills LoginManager before
 * opening the LoginSuccess panel. The reply arrives later through a callback, which relies on the
 * manager alone and not on this panel.
 */
#include "online/account/LoginPanel.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "online/account/AccountTerms.h"
#include "online/account/LoginManager.h"
#include "online/account/LoginSuccess.h"
#include "online/account/Popup_NoInternet.h"
#include "online/server/GameServerClient.h"

void ReopenAccountChooser(const PanelBase* from) {
    MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    // Opening the entry from itself would lead nowhere, so that case steps back, as does a missing
    // home screen or entry.
    if (!home || !home->panelLogin || home->panelLogin == from) {
        BackThroughHome();
        return;
    }
    home->panelLogin->OpenPanel(ClassStack::kPopup, true);
}

void LoginPanel::LoginBtn() {
    if (!ObjectPooling::HasInternet()) {
        Popup_NoInternet::OpenHeld("Log-in");
        return;
    }
    LoginManager* manager = LoginManager::THIS.get();
    if (!manager || !inputUserName || !inputPassWord) {
        engine::Log::Error("Log-in: no account hub or no inputs");
        return;
    }
    manager->ShowBusy(true);
    // The manager may be gone when the reply arrives, so the callback holds a Ref and looks it up
    // again.
    engine::Ref<LoginManager> account(manager);
    GameServerClient::Send(
        ServerEndpoints::kLogin, UserLogin{inputUserName->text(), inputPassWord->text()},
        [account](const ServerResult<LoginReply>& result) {
            LoginManager* manager = account.get();
            if (!manager) return;
            // Comes before every result check, so a failed or refused log-in does not leave the
            // overlay up.
            manager->ShowBusy(false);
            if (!result) {
                engine::Log::Error("Log-in failed: " + result.error());
                return;
            }
            const LoginReply& reply = result.value();
            if (!reply.success) {
                manager->Notice(AccountTerms::kIncorrectLogin);
                return;
            }
            // The token and cloud copy are stored before the panel opens, since its upload and
            // restore choices depend on them.
            manager->TakeAccount(reply.user);
            manager->KeepCloudCopy(reply.user_info_game);
            engine::Log::Info("webRequest.downloadHandler.text: the account \"" + reply.user.username + "\" logged in");
            if (manager->loginSuccess) manager->loginSuccess->ShowPanel(true, false);
        });
}

void LoginPanel::ClickClose() { ReopenAccountChooser(this); }
