#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/Runner.h"
#include "app/record/Recording.h"
#include "engine/net/WebClient.h"

class PlayReport;

// Plays a recording back: the first of the session's front ends. While it lives the
// virtual input samples what the recording holds (the autopilot feeds nothing), only its
// own actions reach the controls, web requests are answered from the recording at their
// recorded frames (nothing is sent), reachability and the ads stand-in's steering follow
// the recording, and each service completion must come in its recorded frame. Each
// recorded state hash is checked; the first difference is the replay's failure.
class SessionReplayer : public SessionFrontEnd {
public:
    explicit SessionReplayer(const Recording& recording);
    ~SessionReplayer() override;
    SessionReplayer(const SessionReplayer&) = delete;
    SessionReplayer& operator=(const SessionReplayer&) = delete;

    void BeforeFrame(int64_t frame) override;
    void AfterFrame(int64_t frame) override;
    // Where the script stepped: the actions the script took, then the hash check. The
    // index of the script that ended in this frame, if one did.
    std::optional<int> EndOfFrame(int64_t frame, const PlayReport& report);

    // Why the replay differs from the recording, naming the frame; empty while it does not.
    const std::string& failure() const { return failure_; }

private:
    void Sample();
    void Apply(bool afterTick);
    void Differs(const std::string& what);
    engine::WebClient::Replayed Answer(int64_t request, const std::string& method, const std::string& where);
    void Completed(uint64_t number);

    const Recording& recording_;
    int64_t frame_ = 0;
    size_t nextInput_ = 0;
    size_t nextOnline_ = 0;
    size_t nextUi_ = 0;
    size_t nextAds_ = 0;
    size_t nextHash_ = 0;
    size_t nextDone_ = 0;
    size_t nextCompletion_ = 0;
    const Recording::Input* input_ = nullptr;
    std::map<int64_t, const Recording::WebReply*> replies_;  // by request number
    std::map<uint64_t, int64_t> completionFrames_;
    std::set<uint64_t> completed_;
    bool applying_ = false;
    std::string failure_;
};
