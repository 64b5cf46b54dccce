/*
 * Asks for a yes to the chosen direction and carries it out. An upload is handed to the hub and
 * the popup closes at once, with the notice following when the hub calls back. A restore runs as a
 * coroutine: it checks the account's copy, writes it to the device, loads the records back into
 * the hub and reloads the home scene. The isRestore flag set on showing decides which of the two
 * ClickYes starts.
 */
#include "online/cloud/ConfirmSaveRestore.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/ui/Localize.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/LoadingScene.h"
#include "online/account/AccountTerms.h"
#include "online/account/LoginManager.h"
#include "online/account/NotificationLogin.h"
#include "online/cloud/CloudRestore.h"

void ConfirmSaveRestore::ShowPanel(const std::string&, bool restore) {
    isRestore = restore;
    if (lcInfor) lcInfor->SetTerm(restore ? AccountTerms::kRestoreHaveData : AccountTerms::kSaveHaveData);
    SetShown(true);
}

void ConfirmSaveRestore::ClickYes() {
    if (isRestore) {
        LoadedDataGame();
    } else {
        Upload();
    }
}

void ConfirmSaveRestore::LoadedDataGame() { StartCoroutine(WaitSaveDataToPrebs()); }

void ConfirmSaveRestore::Upload() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Upload of the records: no data hub");
        return;
    }
    // The notice waits for the uploads; the account hub may be gone by then.
    engine::Ref<LoginManager> account(LoginManager::THIS.get());
    // The callback holds only the Ref, not this popup, which is already hidden when the notice
    // comes.
    hub->SaveNewDataToCloud([account] {
        LoginManager* manager = account.get();
        if (manager && manager->notificationLogin) {
            manager->notificationLogin->ShowNotification(TypeInfomation::SaveNewAccount, AccountTerms::kSavedNoData);
        }
    });
    BackThroughHome();
    SetShown(false);
}

engine::Routine ConfirmSaveRestore::WaitSaveDataToPrebs() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    LoginManager* manager = LoginManager::THIS.get();
    // An empty token means there is no login to store with the records, so nothing is started.
    if (!hub || !manager || manager->tokenIdUser.empty()) {
        engine::Log::Error("Restore: no data hub, no account hub or no log-in");
        co_return;
    }
    hub->idPlayerChoose = 0;
    const auto records = CloudRestore::RecordsOf(*manager);
    // All the texts are checked before the first is written, so one broken record leaves the other
    // six unwritten too.
    if (const auto broken = CloudRestore::FirstUnreadable(records)) {
        engine::Log::Error("Restore: the account's copy of \"" + *broken +
                           "\" does not read as its record; nothing is restored");
        SetShown(false);
        manager->Notice(AccountTerms::kRestoreDataBroken);
        co_return;
    }
    // On a refusal the store still has the old records and the hub still matches them, so neither
    // the waiting uploads nor the loaded data are touched.
    if (!CloudRestore::Write(records, manager->tokenIdUser)) co_return;
    // What waited for the throttle carries the records the restore has just replaced.
    hub->uploader.DropWaiting("a restore replaced the records");
    co_await engine::NextFrame();
    // The hub still holds the old records in memory. Each is read again from the store before the
    // scene reloads, so that the home screen is built from the restored ones.
    hub->LoadStoryData();
    hub->LoadCollectionData();
    hub->LoadMissionStory();
    hub->LoadUserEmpty();
    hub->LoadPVPData();
    hub->LoadIapData();
    hub->LoadCustomData();
    if (::LoadingScene* overlay = ObjectPooling::LoadingScene.get()) {
        overlay->LoadNewScene(::LoadingScene::kHomeScene);
    } else {
        engine::Log::Error("Restore: no loading overlay; the home scene is not reloaded");
    }
}
