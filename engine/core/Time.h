#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// The frame's clocks, sampled once per frame by the engine. Deadlines are kept in
// integer microseconds so that waits and tests are exact.
class Time {
public:
    static float deltaTime();  // scaled, seconds; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();  // scaled seconds since start
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();  // 0.02
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static int64_t scaledMicros();
    static int64_t unscaledMicros();
    static constexpr int64_t kFixedStepMicros = 20000;
    static constexpr int64_t kMaxScaledDeltaMicros = 333333;

    // Engine side.
    static void BeginFrame(int64_t realDeltaMicros);
    static void EnterFixedStep();
    static void LeaveFixedStep();
    static bool TakeFixedStep();  // true while the accumulated scaled time holds one more step
    static void Reset();
};

// The clocks count whole microseconds from -kForeverMicros to kForeverMicros; a deadline at
// kForeverMicros is never reached. kMaxClockSeconds is the longest whole number of seconds
// they can count (about 292,000 years).
constexpr int64_t kForeverMicros = std::numeric_limits<int64_t>::max();
constexpr double kMaxClockSeconds = 9223372036854.0;

// Seconds as whole microseconds, rounded and held within the clocks' range: a time too long
// for them is forever (or as far back), never a wrapped number. NaN names no time and counts
// as 0, so a wait of NaN ends on the next frame and a duration of NaN is over at once. Every
// wait, deadline and duration in the engine turns seconds into microseconds here.
int64_t SecondsToMicros(double seconds);
// The instant `seconds` after `now`, held within the clocks' range like SecondsToMicros.
int64_t MicrosAfter(int64_t now, double seconds);

}  // namespace engine
