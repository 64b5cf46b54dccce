/*
 * Holds what a log-in reply brought and gives the account screens a shared busy overlay and notice
 * popup. TakeAccount stores the identity, KeepCloudCopy the records, and both overwrite what the
 * account before left.
 */
#include "online/account/LoginManager.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "online/account/NotificationLogin.h"

engine::Ref<LoginManager> LoginManager::THIS;

ENGINE_RESET_HOOK(LoginManager_registry, [] { LoginManager::THIS.reset(); });

namespace {
// Keeps an empty member as absent: such an account has no cloud copy of that record.
std::optional<std::string> Present(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}
}  // namespace

void LoginManager::Start() { THIS = this; }

void LoginManager::TakeAccount(const AccountUser& user) {
    tokenIdUser = user.token;
    // Registered as soon as it is stored, before any later step can write to the log.
    engine::Log::RegisterSecret("LoginManager.tokenIdUser", tokenIdUser);
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        // Dropped before the new name is written, so no upload waiting from the previous login
        // goes out under this account.
        hub->uploader.DropWaiting("a new login");
        hub->dataPVP.userName = user.username;
        hub->dataPVP.locationCountry = user.location;
        hub->dataPVP.avatar = user.avatar;
    }
}

void LoginManager::KeepCloudCopy(const CloudCopy& copy) {
    // Every field is assigned, so a record this account lacks clears the one kept from an earlier
    // log-in.
    userStoryData = Present(copy.StoryData);
    userCollection = Present(copy.CollectionData);
    userMissionStory = Present(copy.MissionStory);
    userEmpty = Present(copy.UserEmpty);
    userPVPData = Present(copy.PVPData);
    iapData = Present(copy.IapData);
    customData = Present(copy.CustomData);
}

void LoginManager::ShowBusy(bool busy) {
    if (panelLoadingLoginRegister) panelLoadingLoginRegister->SetActive(busy);
}

void LoginManager::Notice(const std::string& term) {
    if (notificationLogin) {
        notificationLogin->ShowNotification(TypeInfomation::Notification, term);
    } else {
        engine::Log::Error("Account notice \"" + term + "\": no notice popup");
    }
}
