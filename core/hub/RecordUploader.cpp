#include "core/hub/RecordUploader.h"

#include "engine/core/Log.h"
#include "online/cloud/CloudRestore.h"

void RecordUploader::PushScore(int64_t points) {
    if (!MayUpload()) return;
    ++*inFlight_;
    GameServerClient::Send(ServerEndpoints::kAddScore, ::PushScore{{}, ::PushScore::ScoreOf(points)},
                           [inFlight = inFlight_](const ServerResult<NoReply>& result) {
                               --*inFlight;
                               if (result) {
                                   engine::Log::Info("Saved Score Success");
                               } else {
                                   engine::Log::Error("Error save data: /score/add: " + result.error());
                               }
                           });
}

void RecordUploader::UpdateAvatar(int avatar) {
    if (!MayUpload()) return;
    GameServerClient::Send(ServerEndpoints::kUpdateAvatar, ::UpdateAvatar::ForIndex(avatar),
                           [](const ServerResult<NoReply>& result) { LogSaveOutcome("/update/avatar", result); });
}

void RecordUploader::LogSaveOutcome(const std::string& path, const ServerResult<NoReply>& result) {
    if (result) {
        engine::Log::Info("Saved data: " + path);
    } else {
        engine::Log::Error("Error save data: " + path + ": " + result.error());
    }
}

bool RecordUploader::MayUpload() {
    if (!CloudRestore::IsPending()) return true;
    engine::Log::Warning("Upload held back: a restore's login is still to be stored");
    return false;
}
