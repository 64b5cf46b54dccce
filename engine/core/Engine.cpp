#include "engine/core/Engine.h"

#include <algorithm>
#include <map>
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
using HookTable = std::map<Engine::Phase, std::vector<std::pair<std::string, Hook>>>;

HookTable& Hooks() {
    static HookTable hooks;
    return hooks;
}

void RunHooks(Engine::Phase phase) {
    auto it = Hooks().find(phase);
    if (it == Hooks().end() || it->second.empty()) return;
    // A hook may set or remove hooks while it runs (a facility joining from another's
    // phase); a snapshot keeps every running hook alive and the walk in step.
    std::vector<Hook> due;
    due.reserve(it->second.size());
    for (const auto& entry : it->second) due.push_back(entry.second);
    for (const Hook& hook : due) (*hook)();
}

}  // namespace

void Engine::SetHook(Phase phase, const std::string& name, std::function<void()> hook) {
    auto& list = Hooks()[phase];
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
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
