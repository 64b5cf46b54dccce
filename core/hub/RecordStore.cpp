/*
 * Moves record texts to and from the preferences and tracks which writes still await a commit.
 * Write stages a text, then commits unless a batch is open; Commit saves the preferences, empties
 * the waiting list and reports each record to the observer. A failed save leaves that list
 * untouched, which is how the next commit picks the records up. Backups of unreadable texts take
 * the same path through Write.
 */
#include "core/hub/RecordStore.h"

#include <utility>

#include "engine/core/ResetHooks.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

struct RecordStoreState {
    std::function<void(const std::string&, const std::string&)> observer;
    // The last text of each record written since the last commit, in the order of those writes.
    std::vector<std::pair<std::string, std::string>> uncommitted;
    // Number of open batches, nested ones included; Write commits by itself only at 0.
    int batches = 0;
};

RecordStoreState& State() {
    static RecordStoreState state;
    return state;
}

ENGINE_RESET_HOOK(RecordStore_state, [] { State() = {}; });

}  // namespace

bool RecordStore::Has(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

std::string RecordStore::Text(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

bool RecordStore::Write(const std::string& key, const std::string& text) {
    engine::PlayerPrefs::SetString(key, text);
    auto& state = State();
    // While saves fail a record waits with its latest text only, however often it is saved.
    std::erase_if(state.uncommitted, [&key](const auto& write) { return write.first == key; });
    // Erased and appended again, so writing A, B, A leaves B, A: the order follows each record's
    // last write.
    state.uncommitted.emplace_back(key, text);
    if (state.batches > 0) return true;
    return Commit();
}

bool RecordStore::Commit() {
    auto& state = State();
    if (!engine::PlayerPrefs::Save()) {
        const auto unsaved = Unsaved();
        std::string keys;
        for (const auto& key : unsaved) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        engine::Log::Error("Saving the records " + keys +
                           " failed; they stay in memory and are saved again with the next save");
        return false;
    }
    // Taken out before the observer runs, so a record written from inside it joins a fresh list
    // instead of changing the one being walked.
    auto committed = std::move(state.uncommitted);
    state.uncommitted.clear();
    if (state.observer) {
        for (const auto& [key, text] : committed) state.observer(key, text);
    }
    return true;
}

std::vector<std::string> RecordStore::Unsaved() {
    std::vector<std::string> keys;
    for (const auto& write : State().uncommitted) keys.push_back(write.first);
    return keys;
}

void RecordStore::SetWriteObserver(std::function<void(const std::string&, const std::string&)> observer) {
    State().observer = std::move(observer);
}

RecordStore::Batch::Batch() {
    ++State().batches;
    engine::PlayerPrefs::HoldSaves();
}

RecordStore::Batch::~Batch() { Commit(); }

bool RecordStore::Batch::Commit() {
    // Lets the destructor run after an explicit Commit without lowering the count twice.
    if (!open_) return true;
    open_ = false;
    // The hold is released before the commit below, which saves through the same preferences. With
    // two batches open, the inner one lowers the count to 1 and returns true with nothing saved
    // yet; the outer one reaches 0 and commits.
    engine::PlayerPrefs::ReleaseSaves();
    return --State().batches > 0 || RecordStore::Commit();
}

// A later backup of the same key replaces the earlier one.
void RecordStore::Backup(const std::string& key, const std::string& text) { Write(key + kUnreadableSuffix, text); }

void RecordStore::KeepUnreadable(const std::string& key, const std::string& text, const std::string& error) {
    engine::Log::Error("Saved record \"" + key + "\" is unreadable (" + error + "); kept as \"" + key +
                       kUnreadableSuffix + "\", using the default");
    Backup(key, text);
}

void RecordStore::KeepPartlyUnreadable(const std::string& key, const std::string& text,
                                       const std::vector<std::string>& fields) {
    for (const auto& field : fields) {
        engine::Log::Error("Saved record \"" + key + "\": field '" + field + "' is unreadable; kept the record as \"" +
                           key + kUnreadableSuffix + "\", the field takes its default");
    }
    // One backup holds the whole text, however many fields failed.
    Backup(key, text);
}

void RecordStore::KeepStoredAsOtherKind(const std::string& key) {
    // Read comes here for every empty text, a missing key included, so a backup is made only when
    // the store hands back a value.
    const auto stored = engine::PlayerPrefs::UnreadableValue(key);
    if (stored) KeepUnreadable(key, *stored, "stored as another kind than text");
}

void RecordStore::RefuseGiven(const std::string& key, const std::string& text, const std::string& error) {
    engine::Log::Error("The text given for record \"" + key + "\" is refused (" + error + "); kept as \"" + key +
                       kUnreadableSuffix + "\", the stored record stays");
    Backup(key, text);
}
