#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/hub/LoginToken.h"
#include "core/hub/UploadThrottle.h"
#include "online/server/GameServerClient.h"

// Copies saved records to the game server while the player is logged in, each throttled
// record at most once per interval, and uploads the score and the avatar. The server's
// answer is only logged; a failed upload is sent again with a later save of the record.
class RecordUploader {
public:
    // Sends the record's update body; without a throttle record it goes out on every call.
    template <class Update>
    void Upload(std::optional<UploadThrottle::Record> throttle, const ServerEndpoint<Update, NoReply>& endpoint,
                Update update) {
        if (!LoginToken::IsLoggedIn() || !MayUpload()) return;
        if (throttle && !throttle_.TryTake(*throttle)) return;
        const std::string path(endpoint.path);
        ++*inFlight_;
        GameServerClient::Send(endpoint, std::move(update),
                               [inFlight = inFlight_, path](const ServerResult<NoReply>& result) {
                                   --*inFlight;
                                   LogSaveOutcome(path, result);
                               });
    }
    // The PVP points, cut to 32 bits.
    void PushScore(int64_t points);
    void UpdateAvatar(int avatar);
    // Uploads sent and not answered yet.
    int InFlight() const { return *inFlight_; }

private:
    // Not while a restore's login is still to be stored (logged).
    static bool MayUpload();

    static void LogSaveOutcome(const std::string& path, const ServerResult<NoReply>& result);

    UploadThrottle throttle_;
    // Shared with the completions, which may outlive the uploader.
    std::shared_ptr<int> inFlight_ = std::make_shared<int>(0);
};
