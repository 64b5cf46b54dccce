#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A play-through in this process, as the headless runner plays it: a fresh profile folder
// on disk, a fixed seed and device clock, the tutorial (on a first run) and then the
// script, one script step a frame on the virtual clock, the autopilot on the player's
// side. Only the engine's tick of each frame is timed.
class PlaySession {
public:
    // One stepped frame: the tick's wall time and heap allocations, and where it fell.
    struct Frame {
        int64_t nanos = 0;
        int64_t allocations = 0;
        bool versus = false;  // a frame of the running versus fight, until its outcome
        bool steady = false;  // one of those after its first 60, controls unlocked
    };

    // The default play-through's script, and that script with the player guarding in the
    // versus fight, which then lasts the whole round.
    static std::string DefaultScript();
    static std::string GuardedVersusScript();

    PlaySession(const std::filesystem::path& profile, uint32_t seed, const std::string& script);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Steps one frame; false once the script is over. Throws when a step failed.
    bool Step();
    const Frame& last() const { return last_; }
    const std::string& scene() const;
    bool versusDecided() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    Frame last_;
};
