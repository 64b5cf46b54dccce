#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace enginetest {

// Drives the engine on a virtual 60 fps clock. Construction resets the engine and
// seeds the random generator; destruction resets it again, so no test sees another's
// objects, routines or static registries.
class EngineHarness {
public:
    explicit EngineHarness(uint32_t seed = 1);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // Registers the builder as a scene and makes it the active scene (one frame).
    void BuildScene(const std::string& name, std::function<void()> builder);
    // Loads a registered scene and steps until it is active.
    void LoadScene(const std::string& name);

    void Step(int frames = 1);
    // Steps whole frames until at least this much real time has passed.
    void StepSeconds(double seconds);
    // Steps until the predicate holds; false if it still fails after maxFrames.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 6000);

private:
    engine::VirtualClock clock_;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    size_t Count(const std::string& text) const;
    std::string All() const;

private:
    std::vector<std::string> lines_;
};

}  // namespace enginetest
