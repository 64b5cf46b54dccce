/*
 * Serves preferences from a map in memory and gathers changes for a store that can be swapped. Use
 * installs a store and fills the map from it; sets and deletes then change the map and note the
 * same change in pending, which Save hands to the store in one Commit and empties only on success.
 * Getters read the map alone, so they see unsaved changes.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/SqlitePrefsStore.h"

namespace engine {
namespace {

struct PrefsState {
    // Starting with a memory store lets the calls work before Open.
    std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    std::filesystem::path folder;                   // empty while the store is in memory
    std::map<std::string, PrefValue> values;        // committed values with the unsaved changes applied
    std::map<std::string, std::string> unreadable;  // stored keys whose value does not fit their kind
    PrefsChanges pending;
    int holds = 0;  // open HoldSaves
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Load has to run before Unreadable, which reports the rows that the last Load rejected. Emptying
// pending keeps changes meant for the old store out of the new one; open holds carry over the
// swap.
void Use(std::unique_ptr<PrefsStore> store, std::filesystem::path folder) {
    auto& state = State();
    state.store = std::move(store);
    state.folder = std::move(folder);
    state.values = state.store->Load();
    state.unreadable = state.store->Unreadable();
    state.pending = {};
}

void Set(const std::string& key, PrefValue value) {
    auto& state = State();
    // The new value replaces the unreadable one, so the key must leave that map or UnreadableValue
    // would still report it.
    state.unreadable.erase(key);
    state.values[key] = value;
    state.pending.entries[key] = std::move(value);
}

// The stored type must match exactly, with no conversion: after SetInt("a", 1), GetFloat("a")
// gives its default, not 1.0.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
    const auto& values = State().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

ENGINE_RESET_HOOK(PlayerPrefs, [] {
    // Use leaves holds alone, so they are closed here; otherwise a hold left open would stop every
    // later Save from committing.
    State().holds = 0;
    PlayerPrefs::UseMemory();
});

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& folder) {
    auto store = SqlitePrefsStore::Open(folder);
    if (!store) {
        Log::Error("prefs: keeping preferences in memory for this run");
        UseMemory();
        return false;
    }
    Log::Info("prefs: using " + store->path().string());
    Use(std::move(store), folder);
    return true;
}

void PlayerPrefs::UseMemory() { Use(std::make_unique<MemoryPrefsStore>(), {}); }

void PlayerPrefs::SimulateCrash() {
    auto& state = State();
    if (state.folder.empty()) {
        // Hands the same store object back to be loaded again: what was committed to it survives,
        // and the pending changes go.
        Use(std::move(state.store), {});
        return;
    }
    const auto folder = state.folder;
    state.store.reset();  // closes the file first, as the dying process would
    Open(folder);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    const auto& state = State();
    return state.values.count(key) != 0 || state.unreadable.count(key) != 0;
}

std::optional<std::string> PlayerPrefs::UnreadableValue(const std::string& key) {
    const auto& unreadable = State().unreadable;
    const auto found = unreadable.find(key);
    if (found == unreadable.end()) return std::nullopt;
    return found->second;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& state = State();
    state.unreadable.erase(key);
    state.values.erase(key);
    // The empty entry records the delete. Merely dropping the pending entry would leave the stored
    // row to come back at the next load.
    state.pending.entries[key] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    state.unreadable.clear();
    state.values.clear();
    // Earlier changes are dropped because the clear would wipe them anyway, while later ones are
    // applied after it: set "a", DeleteAll, set "b" commits a clear and then "b" alone.
    state.pending = {};
    state.pending.clearAll = true;
}

bool PlayerPrefs::Save() {
    auto& state = State();
    if (state.pending.empty() || state.holds > 0) return true;
    if (!state.store->Commit(state.pending)) return false;
    state.pending = {};
    return true;
}

void PlayerPrefs::HoldSaves() { ++State().holds; }

void PlayerPrefs::ReleaseSaves() {
    auto& state = State();
    // A release without a hold is ignored, so the count cannot go below zero and cancel out a
    // later hold.
    if (state.holds > 0) --state.holds;
}

}  // namespace engine
