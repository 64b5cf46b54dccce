#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stress {

// The keys of the player's saved records.
inline const std::vector<std::string> kRecordKeys = {
    "StoryData", "TouramentData", "MissionStoryData", "Collection", "CustomData",  "UserEmpty",
    "PVPData",   "QuestData",     "AchievementData",  "IapSave",    "DailyReward",
};

// One "game: committed <key> <digest>" line of the runner's standard output.
struct Commit {
    std::string key;
    std::string digest;
    bool operator==(const Commit&) const = default;
};

// The commit lines of a run's output, in order. A last line cut off by a kill (no line
// end) is not counted.
std::vector<Commit> ReadCommits(const std::filesystem::path& output);

// Each record key's digest in a store; a key missing from the store is absent here.
using RecordDigests = std::map<std::string, std::string>;

// What a store after a kill may hold, given the state before the run, the commits the
// killed run reported and those the same run reported when it was not killed (the runner
// is deterministic for a seed and a clock, so the killed run's report is a prefix of it).
//
// A record is committed in one transaction and reported right after, so when the run
// dies the store holds, for every record, the last reported text, except the records of
// the one commit that was under way or done but not yet fully reported: those may hold
// that commit's text instead. Within one commit a record is written once, so that
// commit's records are among the uninterrupted run's next commits up to the first key
// named twice; each record may hold its first write there, no other.
// Returns one message per record that breaks this; heldUnreported tells whether any
// record held such a text.
std::vector<std::string> CheckAfterKill(const RecordDigests& before, const std::vector<Commit>& reported,
                                        const std::vector<Commit>& uninterrupted, const RecordDigests& stored,
                                        bool& heldUnreported);

// After a run that ended by itself every record holds the last text it reported (or the
// one before the run when it reported none).
std::vector<std::string> CheckAfterRun(const RecordDigests& before, const std::vector<Commit>& reported,
                                       const RecordDigests& stored);

}  // namespace stress
