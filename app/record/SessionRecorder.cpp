/*
 * Writes a session's events to a file as they happen. Start writes the header and hooks into the
 * input, UI, web and service observers, whose callbacks write lines stamped with the shared
 * frame_. BeforeFrame therefore has to run before anything in the frame is observed, and
 * AfterFrame between the tick and the actions that count as after it. Input, ads steering and
 * reachability are compared with their last values and written on a change.
 */
#include "app/record/SessionRecorder.h"

#include <filesystem>

#include "app/record/RecordKeys.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/net/Network.h"
#include "engine/net/WebClient.h"
#include "engine/sdk/LocalAdsService.h"
#include "engine/sdk/ServiceScheduler.h"
#include "engine/sdk/Services.h"
#include "engine/ui/UiDriver.h"

namespace {

Recording::AdsSteering AdsNow(int64_t frame) {
    const engine::LocalAdsService& ads = engine::Services::LocalAds();
    return {frame, ads.fills(engine::AdFormat::Interstitial), ads.fills(engine::AdFormat::Rewarded),
            ads.watchedToEnd()};
}

}  // namespace

SessionRecorder::~SessionRecorder() {
    // The observers hold this object's address and would be called on a destroyed recorder if left
    // in place. When Start failed none were set, and the ones in place are left alone.
    if (!watching_) return;
    engine::VirtualInput::SetSampleObserver(nullptr);
    engine::UiDriver::SetActionObserver(nullptr);
    engine::WebClient::SetDeliveryObserver(nullptr);
    engine::ServiceScheduler::SetCompletionObserver(nullptr);
}

bool SessionRecorder::Start(const std::string& file, const Recording::Header& header, std::string& error) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    std::error_code ignored;
    // Narrows access to the owner before the header, with its profile and scripts, is written. A
    // failure here does not stop the recording.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ignored);
    Write(Recording::HeaderLine(header));
    // Pushes the header out before the check, so a file that did not open or take the write is
    // reported before any observer is set.
    out_.flush();
    if (!out_) {
        error = "cannot write the recording \"" + file + "\"";
        return false;
    }
    watching_ = true;
    engine::VirtualInput::SetSampleObserver([this] { Sampled(); });
    engine::UiDriver::SetActionObserver([this](const engine::UiDriver::Action& action) {
        Write(
            Recording::Line(Recording::UiStep{frame_, afterTick_, action.kind, engine::UiDriver::PathOf(*action.object),
                                              engine::UiDriver::PlaceOf(*action.object), action.text, action.index}));
        return true;
    });
    engine::WebClient::SetDeliveryObserver([this](const engine::WebClient::Delivery& delivery) {
        Write(Recording::Line(Recording::WebReply{frame_, engine::Time::frameCount(), delivery.request, delivery.method,
                                                  delivery.where, delivery.reply}));
    });
    engine::ServiceScheduler::SetCompletionObserver([this](uint64_t number) {
        Write(Recording::Line(Recording::ServiceCompletion{frame_, number}));
    });
    return true;
}

void SessionRecorder::Write(const std::string& line) { out_ << line << '\n'; }

void SessionRecorder::BeforeFrame(int64_t frame) {
    frame_ = frame;
    afterTick_ = false;
    // A script steers the ads stand-in after a frame; the next frame is the first to see it.
    const Recording::AdsSteering ads = AdsNow(frame);
    // The first frame has nothing to compare with and is written. The comparison ignores the frame
    // number, so the same steering in the next frame adds no line.
    if (!lastAds_ || !(*lastAds_ == ads)) Write(Recording::Line(ads));
    lastAds_ = ads;
}

void SessionRecorder::AfterFrame(int64_t) { afterTick_ = true; }

void SessionRecorder::Sampled() {
    using engine::VirtualInput;
    Recording::Input input;
    input.frame = frame_;
    input.axes = {VirtualInput::Horizontal(), VirtualInput::Vertical()};
    for (size_t i = 0; i < VirtualInput::ButtonCount(); ++i) {
        const VirtualInput::ButtonSample sample = VirtualInput::SampledButton(i);
        // Buttons in their default state are left out, so a name missing from the line means that
        // state.
        if (sample != VirtualInput::ButtonSample{}) input.buttons.emplace_back(VirtualInput::ButtonName(i), sample);
    }
    input.back = VirtualInput::BackDown();
    input.pointer = VirtualInput::PointerDown();
    input.pointerPosition = VirtualInput::PointerPosition();
    if (!lastInput_ || !lastInput_->SameAs(input)) Write(Recording::Line(input));
    lastInput_ = std::move(input);
    // The frame's reachability, as the game reads it from here on.
    const bool online = engine::Network::IsReachable();
    if (lastOnline_ != online) Write(Recording::Line(Recording::Reachability{frame_, online}));
    lastOnline_ = online;
}

void SessionRecorder::EndOfFrame(int64_t frame, std::optional<int> scriptDone, const PlayReport& report) {
    if (scriptDone) Write(Recording::Line(Recording::ScriptDone{frame, *scriptDone}));
    // Frames between hashes stop here. The flush below comes with each periodic hash, so a crash
    // loses at most the lines written after it.
    if (frame % kFramesPerHash != 0) return;
    Write(Recording::Line(Recording::Hash{frame, StateHash::Read(RecordKeys(report))}));
    lastHashed_ = frame;
    out_.flush();
}

bool SessionRecorder::Finish(int64_t frames, const std::string& failure, const PlayReport& report) {
    // Adds a hash of the final state unless that frame already has one: after a hash at frame 120,
    // ending at 120 adds none and ending at 130 adds one.
    if (frames > lastHashed_) Write(Recording::Line(Recording::Hash{frames, StateHash::Read(RecordKeys(report))}));
    Write(Recording::Line(Recording::End{frames, failure}));
    out_.flush();
    // A stream's failure state persists, so a write that failed earlier in the session shows up
    // here too.
    return static_cast<bool>(out_);
}
