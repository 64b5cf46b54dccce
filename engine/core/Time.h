#pragma once

#include <cstdint>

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

int64_t SecondsToMicros(double seconds);

}  // namespace engine
