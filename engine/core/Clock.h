#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Where a frame's real elapsed time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NextFrameMicros() = 0;
};

// Steps a fixed frame rate exactly: at 60 frames a second, every three frames add
// up to 50000 microseconds.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int framesPerSecond = 60) : fps_(framesPerSecond) {}
    int64_t NextFrameMicros() override {
        const int64_t before = frames_ * 1000000 / fps_;
        ++frames_;
        return frames_ * 1000000 / fps_ - before;
    }

private:
    int fps_;
    int64_t frames_ = 0;
};

class SteadyClock : public Clock {
public:
    int64_t NextFrameMicros() override {
        const auto now = std::chrono::steady_clock::now();
        const auto delta = std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
        last_ = now;
        return delta;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace engine
