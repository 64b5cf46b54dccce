// The profile's settings file on any text: each getter answers its value or the fallback,
// and a file that is refused leaves the asset defaults in force.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/settings/Settings.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

const fs::path& UserFile() {
    static const fs::path file = fs::temp_directory_path() / ("settings-fuzz-" + std::to_string(getpid()) + ".json");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceEngineLog();
    {
        std::ofstream out(UserFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Settings::Reset();
    engine::Settings::SetUserFile(UserFile().string());
    // The keys the runner and the game read at start-up, each through its own getter.
    engine::Settings::GetBool("online", true);
    engine::Settings::GetInt("randomSeed", 1);
    engine::Settings::GetInt("gameServerPort", 0);
    engine::Settings::GetString("appVersion", "");
    engine::Settings::GetFloat("adsDisplayTime", 0.0f);
    engine::Settings::GetJson("installedApps");
    engine::Settings::GetJson("remoteConfigDefaults");
    engine::Settings::GetJson("failTemplates");
    engine::Settings::Reset();
    std::error_code ec;
    fs::remove(UserFile(), ec);
    return 0;
}
