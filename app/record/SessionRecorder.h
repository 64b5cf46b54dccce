#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "app/Runner.h"
#include "app/record/Recording.h"

class PlayReport;

// Writes a recording of the session as it goes (see Recording): the first of the session's
// front ends, so that it knows whether an action comes before the frame's tick (a window's
// tap) or after it (a script's). It watches the virtual input's samples, the player's
// actions, the web replies and the service completions through the engine's recording
// seams while it lives, and flushes the file every second, so that a crash keeps what
// was played.
class SessionRecorder : public SessionFrontEnd {
public:
    static constexpr int64_t kFramesPerHash = 60;

    SessionRecorder() = default;
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Creates the file (owner-only: replies may hold the player's data), writes the header
    // and starts watching. False, with the reason, when the file cannot be written.
    bool Start(const std::string& file, const Recording::Header& header, std::string& error);

    void BeforeFrame(int64_t frame) override;
    void AfterFrame(int64_t frame) override;
    // After the frame's script step: the script that ended in it, the state hash each
    // second (hashed parts read from the report's records), the flush.
    void EndOfFrame(int64_t frame, std::optional<int> scriptDone, const PlayReport& report);
    // The end line (with the hash of the last frame when it fell between two seconds); false
    // when the file could not be written whole.
    bool Finish(int64_t frames, const std::string& failure, const PlayReport& report);

private:
    void Write(const std::string& line);
    void Sampled();

    std::ofstream out_;
    int64_t frame_ = 0;
    bool afterTick_ = false;
    int64_t lastHashed_ = 0;
    std::optional<Recording::Input> lastInput_;
    std::optional<bool> lastOnline_;
    std::optional<Recording::AdsSteering> lastAds_;
    bool watching_ = false;
};
