#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Secrets such as the login token ("SavedDataNew"), kept apart from the preferences in
// their own owner-only file (see CredentialFile), for platforms without a keyring the
// game can use. Every value read or written is registered with Log::RegisterSecret, so
// no log line can carry it. Writes reach the file at once. Main thread only. After
// Engine::Reset the store is empty and in memory.
class CredentialStore {
public:
    static constexpr const char* FileName = "credentials.json";

    // Backs the store by folder/credentials.json. False, logged, when the folder cannot
    // be made; the store then lives in memory for this run.
    static bool Open(const std::filesystem::path& folder);
    static void UseMemory();

    static bool Exists(const std::string& name);
    static std::optional<std::string> Read(const std::string& name);
    // False, logged, when the file could not be written; the value still holds for this run.
    static bool Write(const std::string& name, const std::string& value);
    static bool Delete(const std::string& name);
    // Clears every credential, as a first run does.
    static bool DeleteAll();
};

}  // namespace engine
