#pragma once

#include "engine/storage/PrefsStore.h"

namespace engine {

// Committed preferences held in memory: for tests, and the fallback when no file can
// be used. It outlives a simulated crash, as a file would.
class MemoryPrefsStore : public PrefsStore {
public:
    std::map<std::string, PrefValue> Load() override { return committed_; }
    bool Commit(const PrefsChanges& changes) override;

private:
    std::map<std::string, PrefValue> committed_;
};

}  // namespace engine
