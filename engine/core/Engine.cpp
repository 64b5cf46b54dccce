#include "engine/core/Engine.h"

#include <map>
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

using HookTable = std::map<Engine::Phase, std::vector<std::pair<std::string, std::function<void()>>>>;

HookTable& Hooks() {
    static HookTable hooks;
    return hooks;
}

void RunHooks(Engine::Phase phase) {
    auto it = Hooks().find(phase);
    if (it == Hooks().end()) return;
    for (size_t i = 0; i < it->second.size(); ++i) it->second[i].second();
}

}  // namespace

void Engine::SetHook(Phase phase, const std::string& name, std::function<void()> hook) {
    auto& list = Hooks()[phase];
    for (auto& entry : list) {
        if (entry.first == name) {
            entry.second = std::move(hook);
            return;
        }
    }
    list.emplace_back(name, std::move(hook));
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
