#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/stress/CommitLog.h"

namespace stress {

struct StoreState {
    bool openJournal = false;  // a rollback journal with content lay beside the store
    RecordDigests records;     // the digest of every record key present
    std::vector<std::string> problems;
};

// Reads the profile's store as the next run will find it, without touching it: the store
// and its journal are copied into scratch (emptied first) and checked there. The problems
// are a failed integrity check and a record that is not text or does not parse as JSON.
StoreState ReadStore(const std::filesystem::path& profile, const std::filesystem::path& scratch);

}  // namespace stress
