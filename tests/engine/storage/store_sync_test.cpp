// The syncs a commit costs, counted by the fsync and fdatasync this program puts ahead of
// the C library's (SQLite's calls included).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bench/figures/SyncCount.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PlayerPrefs;

TEST(StoreSyncTest, ANewStoreSyncsItsFileOnceAndItsFirstCommitTheLogAndFolder) {
    enginetest::EngineHarness harness;
    enginetest::TempFolder folder;
    // The count is taken before Open, so both checks below are running totals: 1 after opening,
    // then 3 once the first commit adds its two.
    const int64_t before = bench::Syncs();
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(bench::Syncs() - before, 1) << "the new file, set up unsynced";
    PlayerPrefs::SetInt("FirstOpenGame", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(bench::Syncs() - before, 3) << "then the log and the folder it was made in";
    PlayerPrefs::SimulateCrash();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstOpenGame"), 1);
}

TEST(StoreSyncTest, EachCommitOnAnOpenStoreSyncsOnceAndAHeldSaveNotAtAll) {
    enginetest::EngineHarness harness;
    enginetest::TempFolder folder;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    // This first commit is kept out of the measurement because it costs extra syncs.
    PlayerPrefs::SetInt("warm", 1);  // the store's first commit also makes its log
    ASSERT_TRUE(PlayerPrefs::Save());

    constexpr int kCommits = 5;
    const int64_t before = bench::Syncs();
    for (int i = 0; i < kCommits; ++i) {
        // Each round writes a different letter, 'a' to 'e', so every commit has a real change. Two
        // keys are set per round, yet five rounds must give 5 syncs and not 10, since the cost
        // goes by commit.
        PlayerPrefs::SetString("UserEmpty", std::string(3000, static_cast<char>('a' + i)));
        PlayerPrefs::SetInt("golds", 100 + i);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    EXPECT_EQ(bench::Syncs() - before, kCommits) << "one sync of the log per commit, none of the file";

    const int64_t held = bench::Syncs();
    PlayerPrefs::HoldSaves();
    PlayerPrefs::SetInt("golds", 7);
    // A held save still returns true, so success here does not mean that the value is on disk.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(bench::Syncs(), held) << "a held save commits nothing";
    PlayerPrefs::ReleaseSaves();
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(bench::Syncs() - held, 1);
    // The crash keeps only committed values, so reading 7 shows that the change made during the
    // hold was written by the save after the release.
    PlayerPrefs::SimulateCrash();
    EXPECT_EQ(PlayerPrefs::GetInt("golds"), 7);
}

}  // namespace
