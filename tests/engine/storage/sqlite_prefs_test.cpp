/*
 * Exercises the preferences store when it is backed by a SQLite file in a temporary folder. Values
 * pass from the set calls through Save into the file, and a second Open on the same folder reads
 * them back as a restart would. Other tests damage the file, its journal or its rows from outside
 * and check what Open moves aside, logs or keeps. Where a test reads or edits the raw file, it
 * mostly calls UseMemory first, because while the store is open its latest commits may be only in
 * the write-ahead log.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/PrefsFile.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PlayerPrefs;

class SqlitePrefsTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / engine::SqlitePrefsStore::FileName; }

    enginetest::EngineHarness harness;
    enginetest::TempFolder folder;
};

TEST_F(SqlitePrefsTest, ACommitSurvivesReopening) {
    // Pasted into a statement as text, this key would end the literal and drop the table, so it
    // reads back only if keys are handled as data.
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    // The NUL is appended as a char because a literal would be cut there. The value survives only
    // if it is stored and read by length, not as a C string.
    const std::string text = std::string("quote \" backslash \\ Việt ") + '\0' + " after nul";
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("FirstOpenGame", 1);
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("tiny", -1e-7f);
    PlayerPrefs::SetString("UserEmpty", text);
    PlayerPrefs::SetString(hostileKey, "v");
    ASSERT_TRUE(PlayerPrefs::Save());

    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("FirstOpenGame"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    // Comparing bits is stricter than comparing values: any rounding on the way through the file,
    // such as decimal text with too few digits, would show.
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("volume")), std::bit_cast<uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("tiny")), std::bit_cast<uint32_t>(-1e-7f));
    EXPECT_EQ(PlayerPrefs::GetString("UserEmpty"), text);
    EXPECT_EQ(PlayerPrefs::GetString(hostileKey), "v");
    // The kind is stored with the value, so after reopening a float still does not read as an int.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
}

TEST_F(SqlitePrefsTest, DeletionsAreCommittedToo) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // Both steps go into one commit, and their order has to hold: the clearing removes "b" but
    // must not take "c", which was set after it.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(SqlitePrefsTest, UncommittedValuesDoNotSurviveASimulatedCrash) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("saved", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("saved", 2);
    PlayerPrefs::SetString("unsaved", "x");
    PlayerPrefs::SimulateCrash();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

using SqlitePrefsDeathTest = SqlitePrefsTest;

// GoogleTest runs suites whose names end in DeathTest before the others. The statement runs in a
// child process, and _Exit ends it without destructors or exit handlers, so nothing gets a chance
// to save the pending values or remove the folder. The parent opens the file only once the child
// is gone.
TEST_F(SqlitePrefsDeathTest, UncommittedValuesDoNotSurviveTheProcessDying) {
    EXPECT_EXIT(
        {
            PlayerPrefs::Open(folder.path());
            PlayerPrefs::SetInt("saved", 1);
            PlayerPrefs::Save();
            PlayerPrefs::SetInt("saved", 2);
            PlayerPrefs::SetInt("unsaved", 3);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(SqlitePrefsTest, AFailedCommitWritesNothingAndKeepsTheChanges) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    // The trigger, added through a connection outside the store, refuses only the key "z". The
    // commit therefore fails partway, after "a" has gone in.
    enginetest::ExecSql(
        File(), "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'z' BEGIN SELECT RAISE(ABORT, 'no'); END");
    enginetest::LogCapture log;
    PlayerPrefs::SetInt("a", 1);  // applied before "z" fails
    PlayerPrefs::SetInt("z", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("error: prefs: save to")) << log.All();
    // A failed save drops nothing: the values stay readable as pending changes.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    enginetest::ExecSql(File(), "DROP TRIGGER refuse");
    // Going back to the committed state shows what the file really holds. "a" is missing, so its
    // insert was rolled back along with the failed one.
    PlayerPrefs::SimulateCrash();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    // The crash discarded the pending values, so they are set again to show that the store can
    // still commit after a failure.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("z", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SimulateCrash();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("z"), 2);
}

TEST_F(SqlitePrefsTest, ACorruptFileIsKeptAsideAndReported) {
    const std::string garbage(5000, '\x5a');
    folder.Write("prefs.db", garbage);
    enginetest::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("error: prefs: " + File().string() + " is unreadable")) << log.All();
    EXPECT_TRUE(log.Contains("kept the unreadable file as " + File().string() + ".corrupt")) << log.All();
    // The bytes set aside must equal the original, so nothing was written to the file before it
    // was moved.
    EXPECT_EQ(folder.Read("prefs.db.corrupt"), garbage);

    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

    // A second bad file finds the first one's name taken and leaves it alone. The store
    // lets go of its file first: while it is open, its log holds the latest pages.
    PlayerPrefs::UseMemory();
    folder.Write("prefs.db", "second");
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(folder.Read("prefs.db.corrupt"), garbage);
    // The first free name is used: ".corrupt" is taken, so this one becomes ".corrupt-2".
    EXPECT_EQ(folder.Read("prefs.db.corrupt-2"), "second");
    EXPECT_FALSE(PlayerPrefs::HasKey("fresh"));
}

TEST_F(SqlitePrefsTest, DamagedPagesAndForeignTablesAreUnreadableToo) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    // Fifty values of 500 bytes make 25,000 bytes, enough to pass the three pages of 4096 (12,288
    // bytes) required below.
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetString(std::to_string(i), std::string(500, 'v'));
    ASSERT_TRUE(PlayerPrefs::Save());
    // Letting go of the file brings the commits out of the log, so the bytes read next are the
    // whole store.
    PlayerPrefs::UseMemory();
    std::string bytes = folder.Read("prefs.db");
    ASSERT_GT(bytes.size(), 3u * 4096);
    // Bytes 4096 to 8191 are the second page. The first page, with SQLite's header, stays intact,
    // so the damage shows only when more than the header is examined.
    std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xff');
    folder.Write("prefs.db", bytes);
    {
        enginetest::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
        EXPECT_TRUE(log.Contains("is unreadable")) << log.All();
        EXPECT_EQ(folder.Read("prefs.db.corrupt"), bytes);
    }

    PlayerPrefs::UseMemory();
    std::filesystem::remove(File());
    // This is a sound database whose "prefs" table has other columns, so it is the table's shape
    // that makes it unreadable. The name ".corrupt" is still taken by the damaged file above,
    // hence "-2" below.
    enginetest::ExecSql(File(), "CREATE TABLE prefs(name TEXT, data BLOB)");
    enginetest::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("is unreadable")) << log.All();
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.corrupt-2"));
}

TEST_F(SqlitePrefsTest, AnUnopenableFileMovesAsideWithItsJournal) {
    // A journal left beside a file that cannot be opened must not be replayed into the new file.
    std::filesystem::create_directory(File());
    // A directory stands where the database file should be, so SQLite cannot open it at all.
    folder.Write("prefs.db-journal", "journal of the old file");
    enginetest::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("is unreadable")) << log.All();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.db.corrupt"));
    // The ending goes after the new name, giving "prefs.db.corrupt" and
    // "prefs.db.corrupt-journal", so the two still match by SQLite's naming.
    EXPECT_EQ(folder.Read("prefs.db.corrupt-journal"), "journal of the old file");
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

// The first column of the first row the query gives on the file, through a read-write
// connection of its own (one that may recover a log left beside the file).
std::string FirstText(const std::filesystem::path& file, const char* sql) {
    // Any failure gives "", as does a query with no rows or a NULL value, so callers cannot tell
    // these apart.
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            // The text belongs to the statement and is gone once that is finalized, so it is
            // copied first.
            if (value != nullptr) text = value;
        }
        sqlite3_finalize(query);
    }
    // The statement must be finalized before this, or the close would be refused. The handle is
    // closed even when opening failed, since SQLite may still have allocated it.
    sqlite3_close(db);
    return text;
}

TEST_F(SqlitePrefsTest, ACommitLivesInTheWriteAheadLogBeforeAnyClose) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetString("UserEmpty", "first");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("UserEmpty", "committed, never closed");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("UserEmpty", "never committed");

    // The files as a process killed now leaves them, copied while the store is open.
    const char* kQuery = "SELECT value FROM prefs WHERE key = 'UserEmpty'";
    enginetest::TempFolder killed;
    std::filesystem::copy_file(File(), killed / "prefs.db");
    // The copy has no log beside it yet, so it cannot show the second commit.
    EXPECT_NE(FirstText(killed / "prefs.db", kQuery), "committed, never closed")
        << "the commits are in the log, not yet in the file";
    // The query above opened the copy and may have left a log of its own; overwriting replaces it
    // with the store's.
    std::filesystem::copy_file(folder / "prefs.db-wal", killed / "prefs.db-wal",
                               std::filesystem::copy_options::overwrite_existing);
    // With the log in place, the last committed value appears, neither the earlier "first" nor the
    // pending "never committed".
    EXPECT_EQ(FirstText(killed / "prefs.db", kQuery), "committed, never closed");
    EXPECT_EQ(FirstText(killed / "prefs.db", "PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePrefsTest, ACorruptStoreMovesAsideWithItsLogAndIndex) {
    // A store whose file broke while its log still held a commit: the log and its index go
    // with the file, never to be replayed into the fresh one.
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetString(std::to_string(i), std::string(500, 'v'));
    ASSERT_TRUE(PlayerPrefs::Save());
    // This puts the fifty rows into the main file, which is then read as the base to damage later.
    PlayerPrefs::UseMemory();
    std::string file = folder.Read("prefs.db");
    ASSERT_GT(file.size(), 3u * 4096);
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    // The log must not hold the page that is damaged below, or reading through the log would hide
    // the damage. This key changes the last page, not the first rows' page.
    PlayerPrefs::SetString("old", "in the log only");  // sorts after the digits: the last page
    ASSERT_TRUE(PlayerPrefs::Save());
    // The log and index are read while the store is open, because closing the last connection
    // folds the log into the file and removes both.
    const std::string wal = folder.Read("prefs.db-wal");
    const std::string shm = folder.Read("prefs.db-shm");
    ASSERT_FALSE(wal.empty());
    PlayerPrefs::UseMemory();
    std::fill(file.begin() + 4096, file.begin() + 2 * 4096, '\xff');  // the first rows' page
    // With the store closed, the three files are put back together: the older main file, now
    // damaged, beside the log that still holds "old".
    folder.Write("prefs.db", file);
    folder.Write("prefs.db-wal", wal);
    folder.Write("prefs.db-shm", shm);

    enginetest::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("is unreadable")) << log.All();
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(folder.Read("prefs.db.corrupt") == file);
    EXPECT_TRUE(folder.Read("prefs.db.corrupt-wal") == wal);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.corrupt-shm"));  // the index is rebuilt as it is read
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));

    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    // No second name was used, so the reopening above found the new store sound and moved nothing.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.corrupt-2"));
}

TEST_F(SqlitePrefsTest, RowsThatDoNotFitTheirKindExistButAreKeptUnread) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("good", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::UseMemory();
    // Each row gives a key, a kind and a value. Kind 0 goes with ints and 2 with strings, while 7
    // is no known kind. 5000000000 is an integer but exceeds the 32-bit maximum of 2147483647, and
    // the number 5 and the blob do not count as text.
    enginetest::ExecSql(File(),
                        "INSERT INTO prefs VALUES('text-as-int', 0, 'abc'), ('unknown-kind', 7, 1), "
                        "('too-big', 0, 5000000000), ('number-as-text', 2, 5), ('null-value', 1, NULL), "
                        "('blob-as-text', 2, CAST('{\"golds\":5555}' AS BLOB))");
    enginetest::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_FALSE(PlayerPrefs::UnreadableValue("good"));
    // The expected values are the stored ones as text, so 5000000000 becomes "5000000000". NULL
    // gives "", which still counts as an unreadable value, unlike the empty result for "good".
    const std::pair<const char*, const char*> rows[] = {
        {"text-as-int", "abc"},  {"unknown-kind", "1"}, {"too-big", "5000000000"},
        {"number-as-text", "5"}, {"null-value", ""},    {"blob-as-text", R"({"golds":5555})"}};
    for (const auto& [key, bytes] : rows) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The default comes back even where the stored bytes would make a usable string, as with
        // the blob.
        EXPECT_EQ(PlayerPrefs::GetString(key, "none"), "none") << key;
        EXPECT_EQ(PlayerPrefs::UnreadableValue(key), bytes) << key;
        EXPECT_TRUE(log.Contains(std::string("error: prefs: key '") + key + "' holds a value that does not match"))
            << log.All();
    }
    // Bad rows do not condemn the file: it stays in place and "good" still reads.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.corrupt"));

    // Setting, deleting and clearing work on unreadable rows as on others, and a new value ends
    // the unreadable state.
    PlayerPrefs::SetString("blob-as-text", "mended");
    PlayerPrefs::DeleteKey("too-big");
    EXPECT_FALSE(PlayerPrefs::UnreadableValue("blob-as-text"));
    EXPECT_FALSE(PlayerPrefs::HasKey("too-big"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("text-as-int"));
}

TEST_F(SqlitePrefsTest, AFolderThatCannotBeMadeLeavesPrefsInMemory) {
    // A plain file stands where a parent folder is needed, so the profile folder cannot be created
    // under it.
    folder.Write("not-a-folder", "");
    enginetest::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(folder / "not-a-folder" / "profile"));
    EXPECT_TRUE(log.Contains("error: prefs: keeping preferences in memory")) << log.All();
    PlayerPrefs::SetInt("a", 1);
    // Save succeeds although Open failed, because the store goes on as a memory-only one.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(SqlitePrefsTest, AProfileThatRefusesNewFilesIsReportedAsSuchWithNothingMovedAside) {
    enginetest::ReadOnlyFolder readOnly(folder.path());
    // Permissions may not bind, for instance when running as root, and then the case cannot be set
    // up.
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make a read-only folder here";
    enginetest::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("error: prefs: cannot create " + File().string())) << log.All();
    // Being unable to create a file is not the same as finding a bad one, so neither wording of
    // the move-aside path may appear.
    EXPECT_FALSE(log.Contains("aside")) << log.All();
    EXPECT_FALSE(log.Contains("unreadable")) << log.All();
}

TEST_F(SqlitePrefsTest, OpenMakesTheProfileFolder) {
    const auto profile = folder / "nested" / "profile";
    ASSERT_TRUE(PlayerPrefs::Open(profile));
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(profile / "prefs.db"));
}

TEST_F(SqlitePrefsTest, EngineResetLetsGoOfTheFile) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("saved", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        enginetest::EngineHarness next;
        EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
        PlayerPrefs::SetInt("memory-only", 2);
        // This save succeeds but commits to memory only, since the new harness made the store let
        // go of the file. The reopening below therefore finds "saved" and not "memory-only".
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("memory-only"));
}

}  // namespace
