/*
 * Applies a set of changes to a map in memory, clearing first so that entries set after a clear
 * survive.
 */
#include "engine/storage/MemoryPrefsStore.h"

namespace engine {

bool MemoryPrefsStore::Commit(const PrefsChanges& changes) {
    if (changes.clearAll) committed_.clear();
    for (const auto& [key, value] : changes.entries) {
        if (value) {
            committed_[key] = *value;
        } else {
            committed_.erase(key);
        }
    }
    return true;
}

}  // namespace engine
