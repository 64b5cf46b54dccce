#include "app/Runner.h"

#include <cstdio>

#include "app/GameSetup.h"
#include "app/Profile.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// The profile holds the preferences, the credentials, the device id and the user's
// settings; a reset points everything back at memory, so this comes after it.
bool OpenProfile(const std::string& folder, std::string& error) {
    if (!PrepareProfileFolder(folder, error)) return false;
    engine::OS::SetProfileFolder(folder);
    engine::Settings::SetUserFile(folder + "/settings.json");
    engine::Network::SetReachable(engine::Settings::GetBool("online", true));
    if (!engine::PlayerPrefs::Open(folder)) {
        error = "cannot open the preferences in \"" + folder + "\"";
        return false;
    }
    if (!engine::CredentialStore::Open(folder)) {
        error = "cannot open the credentials in \"" + folder + "\"";
        return false;
    }
    return true;
}

}  // namespace

int RunHeadless(const RunnerOptions& options) {
    engine::Engine::Reset();
    std::string error;
    if (!OpenProfile(options.profile, error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        engine::Engine::Reset();
        return 2;
    }
    const auto seed = options.seed.value_or(static_cast<uint32_t>(engine::Settings::GetInt("randomSeed", 1)));
    engine::Random::InitState(seed);

    RegisterGame();
    const std::string first = engine::SceneManager::FirstRegistered();
    std::printf("game: profile %s, seed %u\n", options.profile.c_str(), seed);
    std::fflush(stdout);
    engine::SceneManager::LoadScene(first);

    engine::VirtualClock clock;
    for (int64_t i = 0; i < options.frames; ++i) engine::Engine::Tick(clock);

    engine::PlayerPrefs::Save();
    std::printf("game: scene \"%s\", %lld frames, %.2f s of game time\n",
                engine::SceneManager::GetActiveSceneName().c_str(), static_cast<long long>(engine::Time::frameCount()),
                engine::Time::time());
    engine::Engine::Reset();
    return 0;
}
