#include "core/hub/RecordUploader.h"

#include "engine/core/Log.h"

void RecordUploader::PushScore(int64_t points) {
    GameServerClient::Send(ServerEndpoints::kAddScore, ::PushScore{{}, ::PushScore::ScoreOf(points)},
                           [](const ServerResult<NoReply>& result) {
                               if (result) {
                                   engine::Log::Info("Saved Score Success");
                               } else {
                                   engine::Log::Error("Error save data: /score/add: " + result.error());
                               }
                           });
}

void RecordUploader::UpdateAvatar(int avatar) {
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
