#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using Hook = std::shared_ptr<const std::function<void()>>;

// One phase's hooks in the order they were first set, and the copy of them that its runs
// walk. The copy is kept across frames and taken again only after a change, so a frame
// allocates nothing for it; it keeps every hook of a run alive to the run's end.
struct PhaseHooks {
    std::vector<std::pair<std::string, Hook>> list;
    std::vector<Hook> due;
    bool dueIsCurrent = false;
    int running = 0;  // runs of this phase under way (a hook may tick the engine again)
};

constexpr size_t kPhaseCount = static_cast<size_t>(Engine::Phase::EndOfFrame) + 1;

PhaseHooks& HooksOf(Engine::Phase phase) {
    static std::array<PhaseHooks, kPhaseCount> hooks;
    return hooks[static_cast<size_t>(phase)];
}

void Walk(const std::vector<Hook>& due) {
    for (const Hook& hook : due) (*hook)();
}

void RunHooks(Engine::Phase phase) {
    PhaseHooks& p = HooksOf(phase);
    if (p.running > 0) {
        // A run inside a run of the same phase: the outer walk holds the kept copy.
        std::vector<Hook> due;
        due.reserve(p.list.size());
        for (const auto& entry : p.list) due.push_back(entry.second);
        Walk(due);
        return;
    }
    if (!p.dueIsCurrent) {
        p.due.clear();
        for (const auto& entry : p.list) p.due.push_back(entry.second);
        p.dueIsCurrent = true;
    }
    ++p.running;
    Walk(p.due);
    --p.running;
    // Hooks removed or replaced during the run are freed once it is over, as before a change.
    if (!p.dueIsCurrent) p.due.clear();
}

}  // namespace

void Engine::SetHook(Phase phase, const std::string& name, std::function<void()> hook) {
    PhaseHooks& p = HooksOf(phase);
    auto& list = p.list;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
    p.dueIsCurrent = false;
    if (p.running == 0) p.due.clear();  // a removed hook goes at once
    if (!hook) {
        if (found != list.end()) list.erase(found);
        return;
    }
    auto shared = std::make_shared<const std::function<void()>>(std::move(hook));
    if (found != list.end()) {
        found->second = std::move(shared);
    } else {
        list.emplace_back(name, std::move(shared));
    }
}

void Engine::Tick(int64_t realDeltaMicros) {
    Time::BeginFrame(realDeltaMicros);
    RunHooks(Phase::Input);
    while (Time::TakeFixedStep()) {
        Time::EnterFixedStep();
        World::RunFixedUpdate();
        RunHooks(Phase::Physics);
        RoutineScheduler::CountFixedStep();
        RoutineScheduler::ResumeFixedWaits();
        Time::LeaveFixedStep();
    }
    World::RunUpdate();
    RoutineScheduler::ResumeFrameWaits();
    RunHooks(Phase::Animation);
    RunHooks(Phase::Tweens);
    World::RunLateUpdate();
    World::FlushDestroyed();
    SceneManager::Update();
    MainThread::RunDue();
    RunHooks(Phase::EndOfFrame);
    World::FlushDestroyed();
}

void Engine::Tick(Clock& clock) { Tick(clock.NextFrameMicros()); }

void Engine::TickSeconds(double realDeltaSeconds) { Tick(SecondsToMicros(realDeltaSeconds)); }

void Engine::Reset(uint32_t seed) {
    World::Reset();
    RoutineScheduler::Reset();
    MainThread::Reset();
    SceneManager::Reset();
    Assets::Reset();
    LayerMask::Reset();
    Time::Reset();
    Random::InitState(seed);
    Log::Reset();
    ResetHooks::RunAll();
}

}  // namespace engine
