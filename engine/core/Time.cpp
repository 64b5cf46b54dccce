#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Clocks {
    int64_t scaled = 0;
    int64_t unscaled = 0;
    int64_t scaledDelta = 0;
    int64_t unscaledDelta = 0;
    double scaledCarry = 0;  // fraction of a microsecond left over by scaling
    int64_t fixedAccumulator = 0;
    int64_t frame = 0;
    float scale = 1.0f;
    int targetFps = -1;
    bool inFixedStep = false;
};

Clocks& C() {
    static Clocks clocks;
    return clocks;
}

float Seconds(int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

// now + micros, held within the clocks' range.
int64_t AddMicros(int64_t now, int64_t micros) {
    int64_t sum = 0;
    if (__builtin_add_overflow(now, micros, &sum) || sum > kForeverMicros || sum < -kForeverMicros) {
        return micros > 0 ? kForeverMicros : -kForeverMicros;
    }
    return sum;
}

}  // namespace

int64_t SecondsToMicros(double seconds) {
    if (std::isnan(seconds)) return 0;
    // 2^63, the first double past the clocks' range.
    constexpr double kLimit = 9223372036854775808.0;
    const double micros = std::round(seconds * 1e6);
    if (micros >= kLimit) return kForeverMicros;
    if (micros <= -kLimit) return -kForeverMicros;
    return static_cast<int64_t>(micros);
}

int64_t MicrosAfter(int64_t now, double seconds) { return AddMicros(now, SecondsToMicros(seconds)); }

float Time::deltaTime() { return C().inFixedStep ? fixedDeltaTime() : Seconds(C().scaledDelta); }
float Time::unscaledDeltaTime() { return C().inFixedStep ? fixedDeltaTime() : Seconds(C().unscaledDelta); }
float Time::time() { return Seconds(C().scaled); }
float Time::unscaledTime() { return Seconds(C().unscaled); }
float Time::realtimeSinceStartup() { return Seconds(C().unscaled); }
float Time::fixedDeltaTime() { return 0.02f; }
int64_t Time::frameCount() { return C().frame; }
float Time::timeScale() { return C().scale; }
// A negative or NaN scale stands game time still; an infinite one is the largest float.
void Time::SetTimeScale(float scale) { C().scale = scale > 0 ? std::min(scale, std::numeric_limits<float>::max()) : 0; }
int Time::targetFrameRate() { return C().targetFps; }
void Time::SetTargetFrameRate(int fps) { C().targetFps = fps; }
int64_t Time::scaledMicros() { return C().scaled; }
int64_t Time::unscaledMicros() { return C().unscaled; }

void Time::BeginFrame(int64_t realDeltaMicros) {
    auto& c = C();
    if (realDeltaMicros < 0) realDeltaMicros = 0;
    c.frame += 1;
    c.unscaledDelta = realDeltaMicros;
    c.unscaled = AddMicros(c.unscaled, realDeltaMicros);
    const double scaled = static_cast<double>(realDeltaMicros) * c.scale + c.scaledCarry;
    // After a stall, game time moves on by a third of a second at most, so a frame never
    // runs hundreds of fixed steps to catch up.
    if (scaled >= static_cast<double>(kMaxScaledDeltaMicros + 1)) {
        c.scaledDelta = kMaxScaledDeltaMicros;
        c.scaledCarry = 0;
    } else {
        c.scaledDelta = static_cast<int64_t>(std::floor(scaled));
        c.scaledCarry = scaled - static_cast<double>(c.scaledDelta);
    }
    c.scaled = AddMicros(c.scaled, c.scaledDelta);
    c.fixedAccumulator += c.scaledDelta;
}

bool Time::TakeFixedStep() {
    auto& c = C();
    if (c.fixedAccumulator < kFixedStepMicros) return false;
    c.fixedAccumulator -= kFixedStepMicros;
    return true;
}

void Time::EnterFixedStep() { C().inFixedStep = true; }
void Time::LeaveFixedStep() { C().inFixedStep = false; }

void Time::Reset() { C() = Clocks{}; }

}  // namespace engine
