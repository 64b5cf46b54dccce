/*
 * Keeps the credentials in one process-wide map that answers every lookup, with an optional file
 * behind it. Open drops what was held and loads the file into the map; from then on a change is
 * made in the map first and the whole map is saved. With no file, the same calls work on the map
 * alone.
 */
#include "engine/storage/CredentialStore.h"

#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/CredentialFile.h"

namespace engine {
namespace {

struct CredentialState {
    std::map<std::string, std::string> secrets;
    std::optional<CredentialFile> file;  // empty while the store is in memory
};

CredentialState& State() {
    static CredentialState state;
    return state;
}

// Without a file there is nothing to save, so memory mode reports success.
bool Persist() {
    const auto& state = State();
    return !state.file || state.file->Save(state.secrets);
}

ENGINE_RESET_HOOK(CredentialStore, [] { CredentialStore::UseMemory(); });

}  // namespace

bool CredentialStore::Open(const std::filesystem::path& folder) {
    // Dropping the old map and file first means that a failed Open leaves an empty store in
    // memory, not the credentials of the folder opened before.
    UseMemory();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("credentials: cannot create the profile folder " + folder.string() + ": " + error.message() +
                   "; keeping credentials in memory for this run");
        return false;
    }
    auto& state = State();
    state.file.emplace(folder / FileName);
    AtomicFile::RemoveLeftovers(state.file->path().string());
    state.file->TightenPermissions();
    state.secrets = state.file->Load();
    // Registered at load, so a value is known to the log even if Read is never called for it.
    for (const auto& [name, value] : state.secrets) Log::RegisterSecret(name, value);
    Log::Info("credentials: using " + state.file->path().string());
    return true;
}

void CredentialStore::UseMemory() {
    auto& state = State();
    state.secrets.clear();
    state.file.reset();
}

bool CredentialStore::Exists(const std::string& name) { return State().secrets.count(name) != 0; }

std::optional<std::string> CredentialStore::Read(const std::string& name) {
    const auto& secrets = State().secrets;
    const auto found = secrets.find(name);
    if (found == secrets.end()) return std::nullopt;
    Log::RegisterSecret(name, found->second);
    return found->second;
}

bool CredentialStore::Write(const std::string& name, const std::string& value) {
    // Registered before the save, so the value is already known to the log while the file is
    // written.
    Log::RegisterSecret(name, value);
    State().secrets[name] = value;
    return Persist();
}

bool CredentialStore::Delete(const std::string& name) {
    // A name that is not held counts as deleted, and the file is not rewritten.
    if (State().secrets.erase(name) == 0) return true;
    return Persist();
}

bool CredentialStore::DeleteAll() {
    auto& state = State();
    std::error_code error;
    // Nothing held and no file (a first run): nothing to delete, nothing to write.
    const bool noFile = !state.file || (!std::filesystem::exists(state.file->path(), error) && !error);
    // An existence check that fails with an error does not count as "no file", so the empty map is
    // still saved over whatever may be there.
    if (state.secrets.empty() && noFile) return true;
    state.secrets.clear();
    return Persist();
}

}  // namespace engine
