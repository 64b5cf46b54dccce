/*
 * Sends saved records to the server, either directly or through one waiting slot per throttled
 * record. An upload the throttle refuses is put in its slot and a check is queued on the main
 * thread; the check sends what is allowed and queues itself again while a slot is still full. The
 * counter, the slots and the queued flag live in one shared State, so a completion can still lower
 * the counter after the uploader is gone.
 */
#include "core/hub/RecordUploader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "online/cloud/CloudRestore.h"

void RecordUploader::PushScore(int64_t points) {
    if (!MayUpload()) return;
    // Counted before the call, so the count stays balanced even if the completion runs inside
    // Send.
    ++state_->inFlight;
    GameServerClient::Send(ServerEndpoints::kAddScore, ::PushScore{{}, ::PushScore::ScoreOf(points)},
                           [state = state_](const ServerResult<NoReply>& result) {
                               --state->inFlight;
                               if (result) {
                                   engine::Log::Info("Saved Score Success");
                               } else {
                                   engine::Log::Error("Error save data: /score/add: " + result.error());
                               }
                           });
}

void RecordUploader::UpdateAvatar(int avatar) {
    if (!MayUpload()) return;
    // Not counted by InFlight, so a caller that waits for the count to reach 0 does not wait for
    // an avatar.
    GameServerClient::Send(ServerEndpoints::kUpdateAvatar, ::UpdateAvatar::ForIndex(avatar),
                           [](const ServerResult<NoReply>& result) { LogSaveOutcome("/update/avatar", result); });
}

int RecordUploader::InFlight() const { return state_->inFlight + WaitingCount(*state_); }

void RecordUploader::DropWaiting(std::string_view why) { Drop(*state_, why); }

void RecordUploader::Throttled(UploadThrottle::Record record, Sending sending) {
    std::optional<Sending>& waiting = state_->waiting[static_cast<std::size_t>(record)];
    // TryTake also starts a new interval when it says yes, so ask it only when the upload follows
    // at once.
    if (state_->throttle.TryTake(record)) {
        // An older body may still wait here if the interval ran out before the queued check ran;
        // clearing it keeps that body from going out after the newer one.
        waiting.reset();
        Send(state_, sending);
        return;
    }
    waiting = std::move(sending);
    QueueCheck(state_);
}

void RecordUploader::Send(const std::shared_ptr<State>& state, const Sending& sending) {
    ++state->inFlight;
    sending.post([state, path = sending.path](const ServerResult<NoReply>& result) {
        --state->inFlight;
        LogSaveOutcome(path, result);
    });
}

void RecordUploader::QueueCheck(const std::shared_ptr<State>& state) {
    // One pending check serves every slot, however many saves arrive in the same frame.
    if (state->checkQueued) return;
    state->checkQueued = true;
    engine::MainThread::CallAfterFrames(1, [weak = std::weak_ptr<State>(state)] { SendAllowed(weak); });
}

void RecordUploader::SendAllowed(const std::weak_ptr<State>& weak) {
    const std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    // Cleared before the early returns; if it stayed set, QueueCheck would never queue another
    // check for this State.
    state->checkQueued = false;
    if (WaitingCount(*state) == 0) return;
    // Login and restore marker may have changed since Upload tested them, so they are tested again
    // before a late send.
    if (!LoginToken::IsLoggedIn() || CloudRestore::IsPending()) {
        Drop(*state, "no login is stored, or a restore's login is still to be stored");
        return;
    }
    bool stillWaiting = false;
    for (std::size_t i = 0; i < kRecords; ++i) {
        std::optional<Sending>& waiting = state->waiting[i];
        if (!waiting) continue;
        if (!state->throttle.TryTake(static_cast<UploadThrottle::Record>(i))) {
            // The body stays in its slot. If Story and CustomData wait and only Story is allowed,
            // Story goes out now and CustomData brings the check back next frame.
            stillWaiting = true;
            continue;
        }
        const Sending sending = std::move(*waiting);
        // Emptied before Send raises the counter, so InFlight never counts one upload both as
        // waiting and as sent.
        waiting.reset();
        Send(state, sending);
    }
    if (stillWaiting) QueueCheck(state);
}

int RecordUploader::WaitingCount(const State& state) {
    return static_cast<int>(std::count_if(state.waiting.begin(), state.waiting.end(),
                                          [](const std::optional<Sending>& sending) { return sending.has_value(); }));
}

void RecordUploader::Drop(State& state, std::string_view why) {
    std::string dropped;
    for (std::optional<Sending>& waiting : state.waiting) {
        if (!waiting) continue;
        dropped += (dropped.empty() ? "" : ", ") + waiting->path;
        waiting.reset();
    }
    if (!dropped.empty())
        engine::Log::Info("Uploads waiting for the throttle dropped (" + dropped + "): " + std::string(why));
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
