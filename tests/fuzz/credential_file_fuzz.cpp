// The credential file's reader on any file: it reads as secrets or is moved aside and
// read as empty, and secrets that read save to a file that reads the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/CredentialFile.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied before every input.
const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / ("credential-fuzz-" + std::to_string(getpid()));
    return folder;
}

void ClearFolder() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    fs::create_directories(Folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceEngineLog();
    ClearFolder();
    const engine::CredentialFile file(Folder() / "credentials.json");
    {
        std::ofstream out(file.path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto secrets = file.Load();
    if (!secrets.empty()) {
        if (!file.Save(secrets)) FuzzFailure("secrets that read cannot be saved");
        if (file.Load() != secrets) FuzzFailure("saved secrets read back differently");
    }
    ClearFolder();
    return 0;
}
