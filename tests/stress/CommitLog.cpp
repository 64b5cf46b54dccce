/*
 * Checks whether stored records agree with the commits a game run reported in its output.
 * ReadCommits turns the output into an ordered list of key and digest pairs, and the two checks
 * replay that list over the digests held before the run and compare the result with what is
 * stored. After a kill, a record may also hold the value of the commit under way; after a full run
 * it may not. Each check returns its problems as text, and an empty list means agreement.
 */
#include "tests/stress/CommitLog.h"

#include <fstream>
#include <sstream>

namespace stress {
namespace {

constexpr std::string_view kCommitPrefix = "game: committed ";

// Takes the digests by value, so the caller's map stays as it was. A later commit of the same key
// replaces an earlier one.
RecordDigests Applied(RecordDigests digests, const std::vector<Commit>& commits, size_t count) {
    for (size_t i = 0; i < count && i < commits.size(); ++i) digests[commits[i].key] = commits[i].digest;
    return digests;
}

// A missing record becomes a text of its own, so a record missing on both sides counts as equal
// and can be named in a message.
std::string Shown(const RecordDigests& digests, const std::string& key) {
    const auto it = digests.find(key);
    return it == digests.end() ? "(absent)" : it->second;
}

}  // namespace

// Returns the commits in output order. A file that cannot be opened reads as empty and gives no
// commits.
std::vector<Commit> ReadCommits(const std::filesystem::path& output) {
    std::ifstream in(output, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::vector<Commit> commits;
    size_t start = 0;
    // Only lines ended by a newline count. A kill can cut the last line short, and half a digest
    // would look like a wrong commit.
    for (size_t end = all.find('\n'); end != std::string::npos; start = end + 1, end = all.find('\n', start)) {
        const std::string_view line(all.data() + start, end - start);
        if (line.substr(0, kCommitPrefix.size()) != kCommitPrefix) continue;
        const std::string_view rest = line.substr(kCommitPrefix.size());
        // Splits at the last space, so a key may contain spaces: "a b 12" gives key "a b" and
        // digest "12".
        const size_t space = rest.rfind(' ');
        if (space == std::string_view::npos) continue;
        commits.push_back({std::string(rest.substr(0, space)), std::string(rest.substr(space + 1))});
    }
    return commits;
}

// heldUnreported tells the caller that at least one record was already stored when the kill came
// before its report. It is reset on entry, so an early return leaves it false.
std::vector<std::string> CheckAfterKill(const RecordDigests& before, const std::vector<Commit>& reported,
                                        const std::vector<Commit>& uninterrupted, const RecordDigests& stored,
                                        bool& heldUnreported) {
    std::vector<std::string> problems;
    heldUnreported = false;
    // The reported list must be a prefix of the uninterrupted one. The sizes are compared first
    // because std::equal would otherwise read past the shorter list.
    if (reported.size() > uninterrupted.size() ||
        !std::equal(reported.begin(), reported.end(), uninterrupted.begin())) {
        problems.push_back("the killed run reported commits that the uninterrupted run did not make");
        return problems;
    }
    const RecordDigests last = Applied(before, reported, reported.size());
    // The commit under way: the next ones of the uninterrupted run, up to a key named twice.
    RecordDigests pending;
    for (size_t i = reported.size(); i < uninterrupted.size(); ++i) {
        // emplace fails on a repeated key, which marks the start of a later commit. With a:1
        // reported out of a:1, b:2, a:3, b:4, pending becomes b:2 and a:3.
        if (!pending.emplace(uninterrupted[i].key, uninterrupted[i].digest).second) break;
    }
    for (const std::string& key : kRecordKeys) {
        const std::string held = Shown(stored, key);
        if (held == Shown(last, key)) continue;
        // Each record is judged alone, so some may hold the new value while others still hold the
        // old one.
        if (const auto next = pending.find(key); next != pending.end() && next->second == held) {
            heldUnreported = true;
            continue;
        }
        problems.push_back("record \"" + key + "\" holds " + held + ", but the last commit reported is " +
                           Shown(last, key) + " and the next one " +
                           (pending.count(key) ? pending.at(key) : std::string("(none)")));
    }
    return problems;
}

// A run that ended by itself has no commit under way, so each record must hold exactly its last
// reported digest, or its earlier one if none was reported.
std::vector<std::string> CheckAfterRun(const RecordDigests& before, const std::vector<Commit>& reported,
                                       const RecordDigests& stored) {
    std::vector<std::string> problems;
    const RecordDigests last = Applied(before, reported, reported.size());
    for (const std::string& key : kRecordKeys) {
        if (Shown(stored, key) != Shown(last, key)) {
            problems.push_back("record \"" + key + "\" holds " + Shown(stored, key) +
                               ", but the last commit reported is " + Shown(last, key));
        }
    }
    return problems;
}

}  // namespace stress
