/*
 * Runs a sign-up from the country list to the stored login. The entries are checked in a fixed
 * order, the old login is deleted, and the request goes out behind the busy overlay; the reply
 * then either hands the account to SignedUp or shows a notice. The login manager does the notices
 * and holds the account, while the data hub supplies the country and avatar and later uploads the
 * records. The panel itself is not touched by the reply, so it may be gone by then.
 */
#include "online/account/SignupPanel.h"

#include <algorithm>
#include <optional>

#include "core/ObjectPooling.h"
#include "core/hub/LoginToken.h"
#include "engine/core/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "online/account/AccountRules.h"
#include "online/account/AccountTerms.h"
#include "online/account/LoginManager.h"
#include "online/account/LoginPanel.h"
#include "online/account/LoginSuccess.h"
#include "online/account/Popup_NoInternet.h"
#include "online/server/GameServerClient.h"

namespace {

// The notice of the first check the entries fail; none when all pass.
std::optional<std::string> Refusal(const std::string& name, const std::string& email, const std::string& password,
                                   const std::string& confirmation) {
    using namespace AccountRules;
    // Only the first failure is reported, so the order matters: a missing name is named before a
    // malformed address, and length before a mismatch. The address has no emptiness test of its
    // own; it is left to the pattern.
    if (name.empty() || password.empty() || confirmation.empty()) return AccountTerms::kUserPassEmpty;
    if (!MatchEmailPattern(email)) return AccountTerms::kEmailInvalid;
    if (Length(name) > kLongestEntry || Length(password) > kLongestEntry) return AccountTerms::kUserPassLong;
    if (Length(password) < kShortestPassword) return AccountTerms::kPasswordWeak;
    if (password != confirmation) return AccountTerms::kPasswordNotMatch;
    return std::nullopt;
}

void SignedUp(LoginManager& manager, const CreateReply& reply) {
    // The account is taken over first, because the token stored next, the success panel and the
    // upload all come after it and work for the new account.
    manager.TakeAccount(reply.user);
    // A failed write does not undo the sign-up: the manager still has the token, so the panel and
    // the upload go ahead.
    if (!engine::CredentialStore::Write(LoginToken::kKey, manager.tokenIdUser)) {
        engine::Log::Error("Sign-up: the login could not be stored; it holds for this run only");
    }
    // The arguments mean no cloud data and a sign-up, which gives the sign-up message with the
    // close button and no choice between saving and restoring.
    if (manager.loginSuccess) manager.loginSuccess->ShowPanel(false, true);
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->SaveNewDataToCloud();
}

}  // namespace

void SignupPanel::FirstOpenPanel() {
    // The flag is set only once a list is there, so an opening without one does not use up the
    // first time.
    if (isOpenedBefore_ || !dropDownList) return;
    isOpenedBefore_ = true;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // Zero counts as no country chosen, which is also what a missing hub gives.
    const int stored = hub ? hub->dataPVP.locationCountry : 0;
    const int options = static_cast<int>(dropDownList->options.size());
    // A country stored before is kept; a click on the default item reports a change.
    if (stored > 0 && stored < options) {
        // The value came from the record, so there is no change to report.
        dropDownList->SetValueWithoutNotify(stored);
    } else {
        // A shorter list takes its last item: with 100 entries, min(186, 99) selects 99.
        dropDownList->Select(std::min(kDefaultCountry, options - 1));
    }
}

void SignupPanel::ChangeDropDown(int index) {
    // After a log-in the list no longer alters the country in the record.
    if (LoginToken::IsLoggedIn()) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    hub->dataPVP.locationCountry = index;
    hub->SavePVPData();
    engine::Log::Info("Local Country:" + std::to_string(index));
}

// Everything that can stop the sign-up locally is tested before the stored login is deleted, so
// being offline, missing inputs or a refused entry leave an earlier log-in in place.
void SignupPanel::CheckCondition() {
    if (!ObjectPooling::HasInternet()) {
        Popup_NoInternet::OpenHeld("Sign-up");
        return;
    }
    LoginManager* manager = LoginManager::THIS.get();
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!manager || !hub || !usernameInput || !emailInput || !passwordInput || !confirmPassInput) {
        engine::Log::Error("Sign-up: no account hub, data hub or inputs");
        return;
    }
    const std::string name = usernameInput->text();
    const std::string password = passwordInput->text();
    if (const auto refusal = Refusal(name, emailInput->text(), password, confirmPassInput->text())) {
        manager->Notice(*refusal);
        return;
    }
    // Without a list the country already in the record is sent.
    const int country = dropDownList ? dropDownList->value() : hub->dataPVP.locationCountry;
    auto body = UserCreate::ForSignUp(name, password, emailInput->text(), country, hub->dataPVP.avatar);
    // Whatever the outcome, an earlier log-in ends here.
    engine::CredentialStore::Delete(LoginToken::kKey);
    manager->ShowBusy(true);
    // The reply may arrive after the login manager is gone; then there is nothing left to take the
    // account or show a notice.
    engine::Ref<LoginManager> account(manager);
    GameServerClient::Send(
        ServerEndpoints::kCreate, std::move(body), [account](const ServerResult<CreateReply>& result) {
            LoginManager* manager = account.get();
            if (!manager) return;
            manager->ShowBusy(false);
            // This branch is a request that brought no usable reply. A refusal by the server
            // arrives as a reply with success false and is handled below, where a taken name gets
            // its own notice.
            if (!result) {
                engine::Log::Error("Error create new user:" + result.error());
                manager->Notice(AccountTerms::kSignUpFailed);
                return;
            }
            const CreateReply& reply = result.value();
            engine::Log::Info("Sign-up reply: success " + std::string(reply.success ? "true" : "false") + ", code " +
                              std::to_string(reply.code));
            if (reply.success) {
                SignedUp(*manager, reply);
            } else {
                manager->Notice(reply.code == AccountRules::kNameTaken ? AccountTerms::kUserNameAlreadyUse
                                                                       : AccountTerms::kSignUpFailed);
            }
        });
}

void SignupPanel::ClickClose() { ReopenAccountChooser(this); }
