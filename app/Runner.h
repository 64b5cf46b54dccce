#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct RunnerOptions {
    // Stops after this many frames, wherever the script is; a stop there is no failure.
    std::optional<int64_t> frames;
    std::optional<uint32_t> seed;  // the setting "randomSeed" when not given
    // Where the device's clock starts, a local date and time (ParseClockOption); the
    // machine's time when not given. Either way it then moves with the virtual clock.
    std::optional<std::string> clock;
    std::string profile;
    std::string script;        // a play script file; the default play-through when empty
    std::string report;        // where the JSON report goes; none when empty
    double maxSeconds = 1800;  // of the virtual clock; reaching it fails the run
    // Before the session the profile is prepared at this story index (StoryProgressTool):
    // the levels before it won, the tutorial done. Left as it is when not given.
    std::optional<int> storyIndex;
    // Every web reply is delivered exactly this many frames after its request, the frame
    // waiting for it (WebClient::SetFixedDeliveryFrames), so that a session against a local
    // game server repeats for its seed and clock. Delivery as usual when not given or 0.
    std::optional<int> replyFrames;
    // No script and no autopilot: the session runs until a front end closes it (a person
    // playing in the window) or its frame count is reached.
    bool handPlay = false;
    // Writes a recording of the session to this file as it goes (see app/record/Recording.h).
    std::string record;
    // Plays this recording back instead of a session of its own: its seed, clock, options
    // and profile, its inputs at their frames, its replies and steering; every recorded
    // state hash is checked, and the first frame that differs fails the run.
    std::string replay;
};

// Exit codes: the run completed (or stopped at its frame count; a replay that matched its
// recording); a script step failed, the time limit was reached or a replay differed from
// its recording; the run could not start (an unreadable or malformed recording too) (an option or the "randomSeed"
// setting it cannot take, an unreadable profile or script) or its report could not be
// written.
enum RunnerExit { kRunCompleted = 0, kRunFailed = 1, kRunError = 2 };

// What a front end adds to a session around each frame the engine steps: a window feeds
// its input before the frame and draws after it; a recording notes what the frame saw.
class SessionFrontEnd {
public:
    virtual ~SessionFrontEnd() = default;
    virtual void BeforeFrame(int64_t frame) = 0;  // the frame's number, from 1
    virtual void AfterFrame(int64_t frame) = 0;
    // The session ends after the frame in which this turns true (the window was closed).
    virtual bool Closed() const { return false; }
};

// Boots the engine on the player's profile into its first scene and plays the script on
// the virtual clock, the autopilot playing the player's fights when the script turns it
// on, each front end called around every frame. Prints a short log to standard output.
// Returns the process exit code.
int RunSession(const RunnerOptions& options, std::span<SessionFrontEnd* const> frontEnds);

// The session with no front end.
int RunHeadless(const RunnerOptions& options);
