#include "app/Runner.h"

#include <cstdio>

#include "app/BootScene.h"
#include "app/Profile.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

int RunHeadless(const RunnerOptions& options) {
    std::string error;
    if (!PrepareProfileFolder(options.profile, error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }
    engine::Engine::Reset(options.seed);
    RegisterBootScene();
    const std::string first = engine::SceneManager::FirstRegistered();
    std::printf("game: profile %s, seed %u\n", options.profile.c_str(), options.seed);
    engine::SceneManager::LoadScene(first);

    engine::VirtualClock clock;
    for (int64_t i = 0; i < options.frames; ++i) engine::Engine::Tick(clock);

    std::printf("game: scene \"%s\", %lld frames, %.2f s of game time\n",
                engine::SceneManager::GetActiveSceneName().c_str(), static_cast<long long>(engine::Time::frameCount()),
                engine::Time::time());
    engine::Engine::Reset();
    return 0;
}
