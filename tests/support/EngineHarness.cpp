/*
 * Steps the engine frame by frame on a clock the harness owns, and gathers log lines for tests to
 * search. Scene building, loading and the timed or conditional waits all go through Step, so
 * engine time moves on only when a test asks for it.
 */
#include "tests/support/EngineHarness.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace enginetest {

EngineHarness::EngineHarness(uint32_t seed) { engine::Engine::Reset(seed); }

EngineHarness::~EngineHarness() { engine::Engine::Reset(); }

void EngineHarness::BuildScene(const std::string& name, std::function<void()> builder) {
    engine::SceneManager::Register(name, std::move(builder));
    LoadScene(name);
}

void EngineHarness::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step();
}

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(clock_);
}

void EngineHarness::StepSeconds(double seconds) {
    // The end is fixed once, before the first frame, so the last frame may run past it. Zero or
    // negative seconds run no frame.
    const int64_t end = engine::Time::unscaledMicros() + engine::SecondsToMicros(seconds);
    while (engine::Time::unscaledMicros() < end) Step();
}

bool EngineHarness::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    // The predicate is asked before each frame and once after the last: with maxFrames 2 that is
    // up to three checks around two frames, and an already true predicate costs none.
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    return predicate();
}

LogCapture::LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
        lines_.push_back(std::string(engine::ToString(level)) + ": " + line);
    });
}

LogCapture::~LogCapture() { engine::Log::SetSink(nullptr); }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

// Counts lines, not occurrences, and the level prefix is searched too.
size_t LogCapture::Count(const std::string& text) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

std::string LogCapture::All() const {
    std::string all;
    for (const auto& line : lines_) all += line + "\n";
    return all;
}

}  // namespace enginetest
