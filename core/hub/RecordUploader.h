#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/hub/LoginToken.h"
#include "core/hub/UploadThrottle.h"
#include "online/server/GameServerClient.h"

// Copies saved records to the game server while the player is logged in, each throttled
// record at most once per interval, and uploads the score and the avatar. The server's
// answer is only logged; a failed upload is sent again with a later save of the record.
//
// A save the throttle holds back is not lost: its upload waits and goes out at the end of
// the first frame the throttle allows, once, with the newest body of that record (a later
// save replaces the waiting one) and the login token stored at that moment. A restore or a
// new login drops what waits, since those bodies belong to the records and the account of
// before; so does a frame that finds no login or a restore's marker.
class RecordUploader {
public:
    // Sends the record's update body; without a throttle record it goes out on every call.
    template <class Update>
    void Upload(std::optional<UploadThrottle::Record> throttle, const ServerEndpoint<Update, NoReply>& endpoint,
                Update update) {
        if (!LoginToken::IsLoggedIn() || !MayUpload()) return;
        Sending sending{std::string(endpoint.path),
                        [endpoint, update = std::move(update)](GameServerClient::Completion<NoReply> done) {
                            GameServerClient::Send(endpoint, update, std::move(done));
                        }};
        if (throttle) {
            Throttled(*throttle, std::move(sending));
        } else {
            Send(state_, sending);
        }
    }
    // The PVP points, cut to 32 bits.
    void PushScore(int64_t points);
    void UpdateAvatar(int avatar);
    // Record and score uploads not finished: sent and not answered yet, or waiting for the
    // throttle.
    int InFlight() const;
    // Forgets every upload that waits for the throttle (logged with the reason).
    void DropWaiting(std::string_view why);

private:
    static constexpr std::size_t kRecords = static_cast<std::size_t>(UploadThrottle::Record::Count);

    // One upload ready to go: its path and the call that writes and posts its body.
    struct Sending {
        std::string path;
        std::function<void(GameServerClient::Completion<NoReply>)> post;
    };
    // Shared with the completions, which may outlive the uploader; the frame's check holds
    // it weakly, so an uploader gone takes what waits with it.
    struct State {
        UploadThrottle throttle;
        std::array<std::optional<Sending>, kRecords> waiting;
        bool checkQueued = false;
        int inFlight = 0;
    };

    void Throttled(UploadThrottle::Record record, Sending sending);
    static void Send(const std::shared_ptr<State>& state, const Sending& sending);
    static void QueueCheck(const std::shared_ptr<State>& state);
    // At the end of a frame: sends each waiting upload the throttle now allows.
    static void SendAllowed(const std::weak_ptr<State>& weak);
    static int WaitingCount(const State& state);
    static void Drop(State& state, std::string_view why);

    // Not while a restore's login is still to be stored (logged).
    static bool MayUpload();

    static void LogSaveOutcome(const std::string& path, const ServerResult<NoReply>& result);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
