/*
 * Keeps a cursor into each recorded list and moves it forward as frames pass, so the lists must be
 * in frame order. BeforeFrame sets the frame that the other steps compare with, steers the ads and
 * takes the actions recorded before the tick. The engine calls back into Sample, Answer and
 * Completed for input, web replies and service completions. EndOfFrame takes the remaining
 * actions, then checks what the frame should have produced. A difference is noted through Differs,
 * and the replay goes on.
 */
#include "app/record/SessionReplayer.h"

#include <algorithm>
#include <cstdint>

#include "app/record/RecordKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/net/Network.h"
#include "engine/sdk/LocalAdsService.h"
#include "engine/sdk/ServiceScheduler.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"

namespace {

using Kind = engine::UiDriver::Action::Kind;

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Click:
            return "click";
        case Kind::Toggle:
            return "toggle";
        case Kind::Type:
            return "type";
        case Kind::Select:
            return "select";
    }
    return "click";
}

// Takes the action on the control as a player did; false when it is not there or refuses.
bool Take(const Recording::UiStep& step, engine::GameObject& object) {
    switch (step.kind) {
        case Kind::Click: {
            engine::Button* button = object.GetComponent<engine::Button>();
            return button && button->Click();
        }
        case Kind::Toggle: {
            engine::Toggle* toggle = object.GetComponent<engine::Toggle>();
            return toggle && toggle->Click();
        }
        case Kind::Type: {
            engine::InputField* field = object.GetComponent<engine::InputField>();
            return field && field->Type(step.text);
        }
        case Kind::Select: {
            engine::Dropdown* dropdown = object.GetComponent<engine::Dropdown>();
            return dropdown && dropdown->Select(step.index);
        }
    }
    return false;
}

}  // namespace

// Both maps are built once for lookup by number; if a number occurs twice, the later entry wins.
// The replies are pointers into the recording, which must therefore outlive the replayer.
SessionReplayer::SessionReplayer(const Recording& recording) : recording_(recording) {
    for (const Recording::WebReply& reply : recording.webReplies) replies_[reply.request] = &reply;
    for (const Recording::ServiceCompletion& completion : recording.completions) {
        completionFrames_[completion.number] = completion.frame;
    }
    engine::VirtualInput::SetSampleSource([this] { Sample(); });
    // Lets an action through only while Apply is taking a recorded one.
    engine::UiDriver::SetActionObserver([this](const engine::UiDriver::Action&) { return applying_; });
    engine::WebClient::SetReplySource([this](int64_t request, const std::string& method, const std::string& where) {
        return Answer(request, method, where);
    });
    engine::ServiceScheduler::SetCompletionObserver([this](uint64_t number) { Completed(number); });
}

// The callbacks hold this object's address, so they are taken out before it goes.
SessionReplayer::~SessionReplayer() {
    engine::VirtualInput::SetSampleSource(nullptr);
    engine::UiDriver::SetActionObserver(nullptr);
    engine::WebClient::SetReplySource(nullptr);
    engine::ServiceScheduler::SetCompletionObserver(nullptr);
}

void SessionReplayer::Differs(const std::string& what) {
    // Later differences often follow from the first, so only that one is kept.
    if (failure_.empty()) failure_ = "frame " + std::to_string(frame_) + ": " + what;
}

void SessionReplayer::BeforeFrame(int64_t frame) {
    frame_ = frame;
    const auto& steering = recording_.adsSteering;
    // Takes every change due by now, so the latest holds. It comes before Apply, so that this
    // frame's actions already meet its steering.
    for (; nextAds_ < steering.size() && steering[nextAds_].frame <= frame; ++nextAds_) {
        engine::LocalAdsService& ads = engine::Services::LocalAds();
        ads.SetFill(engine::AdFormat::Interstitial, steering[nextAds_].interstitialFill);
        ads.SetFill(engine::AdFormat::Rewarded, steering[nextAds_].rewardedFill);
        ads.SetWatchedToEnd(steering[nextAds_].watchedToEnd);
    }
    Apply(false);
}

void SessionReplayer::AfterFrame(int64_t) {}

void SessionReplayer::Sample() {
    using engine::VirtualInput;
    const auto& inputs = recording_.inputs;
    // An input holds until the next one: with entries at frames 3 and 10, frames 3 to 9 put the
    // first again and frame 10 moves to the second. Before frame 3 there is none, and nothing is
    // put.
    for (; nextInput_ < inputs.size() && inputs[nextInput_].frame <= frame_; ++nextInput_) input_ = &inputs[nextInput_];
    if (input_) {
        VirtualInput::PutAxes(input_->axes);
        for (const auto& [name, sample] : input_->buttons) VirtualInput::PutButton(engine::NameId(name), sample);
        VirtualInput::PutBack(input_->back);
        VirtualInput::PutPointer(input_->pointer, input_->pointerPosition);
    }
    const auto& online = recording_.reachability;
    for (; nextOnline_ < online.size() && online[nextOnline_].frame <= frame_; ++nextOnline_) {
        engine::Network::SetReachable(online[nextOnline_].online);
    }
}

void SessionReplayer::Apply(bool afterTick) {
    const auto& steps = recording_.uiSteps;
    // Takes steps strictly in recorded order and stops at the first that belongs elsewhere. If
    // frame 12 holds one step before the tick and one after, Apply(false) takes the first and
    // leaves the second for Apply(true).
    while (nextUi_ < steps.size() && steps[nextUi_].frame == frame_ && steps[nextUi_].afterTick == afterTick) {
        const Recording::UiStep& step = steps[nextUi_++];
        engine::GameObject* object = engine::UiDriver::FindAt(step.path, step.place);
        const std::string action = std::string("the recorded ") + KindName(step.kind) + " on \"" + step.path + "\"";
        if (!object) return Differs(action + " finds no such object");
        applying_ = true;
        const bool taken = Take(step, *object);
        applying_ = false;
        if (!taken) return Differs(action + " is refused");
    }
}

std::optional<int> SessionReplayer::EndOfFrame(int64_t frame, const PlayReport& report) {
    // Comes before the hash check, since these actions can change the state that is hashed.
    Apply(true);
    std::optional<int> done;
    const auto& scripts = recording_.scriptsDone;
    if (nextDone_ < scripts.size() && scripts[nextDone_].frame == frame) done = scripts[nextDone_++].index;
    const auto& completions = recording_.completions;
    for (; nextCompletion_ < completions.size() && completions[nextCompletion_].frame <= frame; ++nextCompletion_) {
        // Completed reports one that came in the wrong frame; this catches one that has not come
        // at all by its recorded frame.
        if (!completed_.contains(completions[nextCompletion_].number)) {
            Differs("service completion #" + std::to_string(completions[nextCompletion_].number) +
                    " did not come (recorded in this frame)");
        }
    }
    const auto& hashes = recording_.hashes;
    if (nextHash_ < hashes.size() && hashes[nextHash_].frame == frame) {
        const StateHash now = StateHash::Read(RecordKeys(report));
        const std::string parts = now.Differences(hashes[nextHash_].state);
        if (!parts.empty()) {
            Differs("(second " + std::to_string(frame / 60) + ") the state differs from the recording's in: " + parts);
        }
        ++nextHash_;
    }
    return done;
}

engine::WebClient::Replayed SessionReplayer::Answer(int64_t request, const std::string& method,
                                                    const std::string& where) {
    const auto found = replies_.find(request);
    if (found == replies_.end()) {
        // Sent, but not answered before the session ended: it stays unanswered.
        engine::WebClient::Replayed never;
        // Sets the wait past the recording's end: asked in frame 480 of a recording that ends at
        // 500, it is 22 frames, so 502. The cap keeps the count within an int.
        never.frames = static_cast<int>(std::min<int64_t>(recording_.lastFrame - frame_ + 2, INT32_MAX));
        return never;
    }
    const Recording::WebReply& recorded = *found->second;
    // A request that does not match is noted but still gets the recorded reply, so the replay can
    // go on.
    if (recorded.method != method || recorded.where != where) {
        Differs("request #" + std::to_string(request) + " is " + method + " " + where + ", recorded as " +
                recorded.method + " " + recorded.where);
    }
    // The recorded tick is on the engine's frame count, so the difference is the wait from now:
    // recorded at 130 and asked at 120, it is 10 frames.
    return {recorded.reply, static_cast<int>(recorded.tick - engine::Time::frameCount())};
}

void SessionReplayer::Completed(uint64_t number) {
    // Noted even when unknown or early, so that EndOfFrame does not count it as missing.
    completed_.insert(number);
    const auto found = completionFrames_.find(number);
    if (found == completionFrames_.end()) {
        Differs("service completion #" + std::to_string(number) + " is not in the recording");
    } else if (found->second != frame_) {
        Differs("service completion #" + std::to_string(number) + " came here, recorded in frame " +
                std::to_string(found->second));
    }
}
