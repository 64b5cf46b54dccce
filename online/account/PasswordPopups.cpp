/*
 * Checks the entries of the two password popups on the device, sends what passes to the server and
 * turns the reply's code into a notice. Both popups send through SendForCode, which handles the
 * busy overlay and failed requests, so their own callbacks see nothing but codes. Replies come
 * later, when a popup or its overlay may be gone, so callbacks hold Refs and test them before use.
 */
#include "online/account/PasswordPopups.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "online/account/AccountRules.h"
#include "online/account/AccountTerms.h"
#include "online/account/LoginManager.h"
#include "online/server/GameServerClient.h"

namespace {

// Notices are shown by the login manager; without one the term goes to the log, so the outcome is
// still recorded.
void Notice(const std::string& term) {
    if (LoginManager* manager = LoginManager::THIS.get()) {
        manager->Notice(term);
    } else {
        engine::Log::Error("Account notice \"" + term + "\": no account hub");
    }
}

void SetLoading(const engine::Ref<engine::CanvasGroup>& loading, bool shown) {
    if (engine::CanvasGroup* group = loading.get()) group->SetShown(shown);
}

// Sends a request whose reply is a code, behind the popup's busy overlay. A failed request,
// or a reply that is not JSON or lacks the code, shows failureTerm; a code goes to onCode.
template <class Payload>
void SendForCode(const ServerEndpoint<Payload, CodeReply>& endpoint, Payload payload, engine::CanvasGroup* cgLoading,
                 const char* failureTerm, std::function<void(int)> onCode) {
    // The callback keeps this Ref instead of the raw pointer, because the overlay can be destroyed
    // while the request is under way.
    engine::Ref<engine::CanvasGroup> loading(cgLoading);
    SetLoading(loading, true);
    GameServerClient::Send(endpoint, std::move(payload),
                           [loading, failureTerm, onCode = std::move(onCode)](const ServerResult<CodeReply>& result) {
                               // Lifted before the result is looked at, so the overlay goes away
                               // on failure as well as on success.
                               SetLoading(loading, false);
                               if (!result) {
                                   engine::Log::Error("Error create new user:" + result.error());
                                   Notice(failureTerm);
                                   return;
                               }
                               // A code can also be a refusal by the server; telling the codes
                               // apart is left to onCode.
                               onCode(result.value().code);
                           });
}

// The first failed check decides the notice: an empty confirmation gives kUserPassEmpty even if
// the new password is also too short. The current password is tested only for being present, since
// whether it is right is for the server to say.
std::optional<std::string> ChangeRefusal(const std::string& current, const std::string& next,
                                         const std::string& confirmation) {
    using namespace AccountRules;
    if (current.empty() || next.empty() || confirmation.empty()) return AccountTerms::kUserPassEmpty;
    if (Length(next) > kLongestEntry || Length(confirmation) > kLongestEntry) return AccountTerms::kUserPassLong;
    if (Length(next) < kShortestPassword) return AccountTerms::kPasswordWeak;
    if (next != confirmation) return AccountTerms::kNewPassNotMatch;
    return std::nullopt;
}

}  // namespace

void ForgotPassword::SendPassword() {
    // Closing only hides the popup, so its input can still be read below. It is closed whatever
    // follows, and after a refused address the player has to open it again.
    ClosePanel();
    const std::string address = emailInPut ? emailInPut->text() : std::string();
    if (!AccountRules::IsPlausibleAddress(address)) {
        Notice(AccountTerms::kEmailInvalidOrNotInData);
        return;
    }
    // The client sends the address as it was checked: trimmed, in lower case.
    SendForCode(ServerEndpoints::kForgotPassword, ForgotPass{address}, cgLoading, AccountTerms::kSendPassFailed,
                [](int code) {
                    // Only kEmailUnknown gives the refusal; every other code shows the success
                    // notice.
                    Notice(code == AccountRules::kEmailUnknown ? AccountTerms::kEmailInvalidOrNotInData
                                                               : AccountTerms::kSendPassSuccess);
                });
}

void ChangePassword::SendNewPassword() {
    if (!currentPassInPut || !newPassInput || !confirmPassInput) {
        engine::Log::Error("Change password: no inputs");
        return;
    }
    const std::string current = currentPassInPut->text();
    const std::string next = newPassInput->text();
    if (const auto refusal = ChangeRefusal(current, next, confirmPassInput->text())) {
        Notice(*refusal);
        return;
    }
    // Lets the callback close the popup if it still exists; the notices do not depend on it.
    engine::Ref<ChangePassword> self(this);
    SendForCode(ServerEndpoints::kChangePassword, ChangePass{{}, current, next}, cgLoading,
                AccountTerms::kChangePassFailed, [self](int code) {
                    // A wrong current password leaves the popup open for another try. So does a
                    // failed request, for which this callback is not run.
                    if (code == AccountRules::kWrongPassword) {
                        Notice(AccountTerms::kCurrentPassIncorrect);
                        return;
                    }
                    Notice(AccountTerms::kChangePassSuccess);
                    if (ChangePassword* popup = self.get()) popup->ClosePanel();
                });
}
