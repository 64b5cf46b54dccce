/*
 * Fills the panel from the hub's PVP record, opens it as a popup, then picks its message and
 * buttons from the two flags. Both choice buttons lead to the one confirmation the login manager
 * holds and differ only in the restore flag, so nothing is uploaded or restored here. Without a
 * data hub the pictures and the name stay as they were, and the panel still opens.
 */
#include "online/account/LoginSuccess.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "online/account/AccountTerms.h"
#include "online/account/LoginManager.h"
#include "online/cloud/ConfirmSaveRestore.h"

namespace {

// The flag goes along with the term because the confirmation keeps it and acts on it when the
// player agrees.
void OpenConfirmation(bool isRestore) {
    LoginManager* manager = LoginManager::THIS.get();
    if (!manager || !manager->confirmSaveRestore) {
        engine::Log::Error("Log-in: no save-or-restore confirmation");
        return;
    }
    manager->confirmSaveRestore->ShowPanel(isRestore ? AccountTerms::kRestoreHaveData : AccountTerms::kSaveHaveData,
                                           isRestore);
}

}  // namespace

void LoginSuccess::ShowPanel(bool haveData, bool isSignUp) {
    isHaveData = haveData;
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
        const DataPVPOnline& account = hub->dataPVP;
        // Indexes come from the server: one out of range shows the first avatar and no flag.
        const auto& avatars = hub->sprCharacterUnlocks;
        const bool knownAvatar = account.avatar >= 0 && static_cast<size_t>(account.avatar) < avatars.size();
        // With five avatars, index 4 shows the last one, while 5 and -1 both show index 0. An
        // empty list leaves the image alone, since even index 0 would lie outside it.
        if (imgAvatar && !avatars.empty()) imgAvatar->sprite = avatars[knownAvatar ? account.avatar : 0];
        if (imgCountry) {
            imgCountry->sprite =
                account.locationCountry >= 0 ? "Flag/" + std::to_string(account.locationCountry + 1) : std::string();
        }
        if (txtUserName) txtUserName->text = account.userName.value_or("");
    }
    OpenPanel(ClassStack::kPopup, true);
    const auto switchOn = [](engine::GameObject* object) {
        if (object) object->SetActive(true);
    };
    // Sign-up is tested first, so its message wins whatever haveData holds. Only a log-in that
    // found data offers the two choices; the other cases get the close button.
    if (isSignUp) {
        if (lcIsHaveData) lcIsHaveData->SetTerm(AccountTerms::kSignUpSuccess);
        switchOn(objBtnClose);
    } else if (haveData) {
        if (lcIsHaveData) lcIsHaveData->SetTerm(AccountTerms::kLoadDataSuccess);
        switchOn(btnSaveData ? btnSaveData->gameObject : nullptr);
        switchOn(btnRestore ? btnRestore->gameObject : nullptr);
    } else {
        if (lcIsHaveData) lcIsHaveData->SetTerm(AccountTerms::kSavedNoData);
        switchOn(objBtnClose);
    }
}

void LoginSuccess::SaveDataBtn() { OpenConfirmation(false); }

void LoginSuccess::RestoreDataBtn() { OpenConfirmation(true); }
