/*
 * Pins down the rules by which a store is compared with a run's commit lines, using short made-up
 * digests instead of a real runner or database. The cases share one earlier state and one
 * three-commit run, and cut that run at different points. Separate tests cover reading the lines
 * from a file and the digest function.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/hub/RecordDigest.h"
#include "tests/stress/CommitLog.h"
#include "tests/support/TempFolder.h"

namespace {

using stress::Commit;
using stress::RecordDigests;

// The uninterrupted run: UserEmpty then Collection in one commit, then UserEmpty again.
const std::vector<Commit> kUninterrupted = {{"UserEmpty", "u1"}, {"Collection", "c1"}, {"UserEmpty", "u2"}};
// Collection is missing on purpose: a store without it is correct until a commit of it has been
// reported.
const RecordDigests kBefore = {{"UserEmpty", "u0"}};

struct KillCase {
    const char* what;
    size_t reported;  // how many of the uninterrupted run's commits the killed run printed
    RecordDigests stored;
    bool lost;
    bool heldUnreported;  // when nothing is lost
};

TEST(CommitLogTest, AKilledRunMayHoldTheLastReportedTextOrTheCommitUnderWay) {
    // With nothing reported, the commit under way can reach u1 and c1 but stops before the second
    // UserEmpty, so u2 counts as lost. With two reported, UserEmpty may hold u1 or the pending u2,
    // so u0 is a loss. With one reported, c1 is still unreported, which sets the held flag.
    const KillCase cases[] = {
        {"nothing reported, nothing committed", 0, {{"UserEmpty", "u0"}}, false, false},
        {"the first commit done, not reported", 0, {{"UserEmpty", "u1"}, {"Collection", "c1"}}, false, true},
        {"half of a commit reported", 1, {{"UserEmpty", "u1"}, {"Collection", "c1"}}, false, true},
        {"all reported", 3, {{"UserEmpty", "u2"}, {"Collection", "c1"}}, false, false},
        {"a reported commit rolled back", 2, {{"UserEmpty", "u0"}, {"Collection", "c1"}}, true, false},
        {"a reported record gone", 2, {{"UserEmpty", "u1"}}, true, false},
        {"two commits ahead of the report", 0, {{"UserEmpty", "u2"}, {"Collection", "c1"}}, true, false},
        {"a text the run never wrote", 3, {{"UserEmpty", "zz"}, {"Collection", "c1"}}, true, false},
    };
    for (const KillCase& c : cases) {
        // Cutting the uninterrupted run keeps the report a prefix of it, as CheckAfterKill
        // expects.
        const std::vector<Commit> reported(kUninterrupted.begin(), kUninterrupted.begin() + c.reported);
        bool held = false;
        const auto problems = stress::CheckAfterKill(kBefore, reported, kUninterrupted, c.stored, held);
        EXPECT_EQ(!problems.empty(), c.lost) << c.what;
        if (!c.lost) {
            EXPECT_EQ(held, c.heldUnreported) << c.what;
        }
    }
}

// The report starts with c9 where the uninterrupted run has u1, so it is no prefix. The store is
// left at its earlier state.
TEST(CommitLogTest, AKilledRunThatReportedWhatTheUninterruptedRunDidNotFails) {
    bool held = false;
    EXPECT_FALSE(stress::CheckAfterKill(kBefore, {{"Collection", "c9"}}, kUninterrupted, kBefore, held).empty());
}

TEST(CommitLogTest, ACompletedRunHoldsExactlyItsLastReportedTexts) {
    EXPECT_TRUE(stress::CheckAfterRun(kBefore, kUninterrupted, {{"UserEmpty", "u2"}, {"Collection", "c1"}}).empty());
    EXPECT_FALSE(stress::CheckAfterRun(kBefore, kUninterrupted, {{"UserEmpty", "u1"}, {"Collection", "c1"}}).empty());
    // With no commits reported, the state from before the run is what the store must still hold.
    EXPECT_TRUE(stress::CheckAfterRun(kBefore, {}, kBefore).empty());
}

TEST(CommitLogTest, ReadsTheCommitLinesAndDropsALineCutOffByTheKill) {
    enginetest::TempFolder folder;
    const auto file = folder.path() / "out";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. The last line has a key and a digest but no line end, so it must be dropped
    // although it looks well formed.
    std::ofstream(file) << "game: scene HomeScene\ngame: committed UserEmpty 00ff\ngame: committed Collection 12";
    EXPECT_EQ(stress::ReadCommits(file), (std::vector<Commit>{{"UserEmpty", "00ff"}}));
}

// ReadStore hashes stored texts with this function and the results are compared with digests the
// runner printed, so a change on one side alone would make intact records look lost.
TEST(CommitLogTest, TheDigestIsSixtyFourBitFnv1aInHex) {
    EXPECT_EQ(RecordDigest(""), "cbf29ce484222325");
    EXPECT_EQ(RecordDigest("a"), "af63dc4c8601ec8c");
}

}  // namespace
