/*
 * Exercises a key-value store of secrets through its static calls, first with no folder opened and
 * then over a JSON file in a temporary folder. Opening the same folder again plays the part of a
 * restart, so what Read then gives has come back from the file. Around that, the tests check the
 * file's mode and exact bytes, which leftovers Open removes or keeps, and what reaches the
 * captured log. The store is shared by the whole process, so the harness in the fixture is what
 * starts each test with an empty one.
 */
#include "engine/storage/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::CredentialStore;

constexpr const char* Token = "tok-9f8e7d6c5b4a3921";

class CredentialStoreTest : public ::testing::Test {
protected:
    // Masking with 0777 drops the file-type bits, so the result compares directly with 0600. If
    // stat fails, the expectation is recorded and the zeroed struct gives mode 0.
    static mode_t ModeOf(const std::filesystem::path& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
        return info.st_mode & 0777;
    }
    std::filesystem::path File() const { return folder / CredentialStore::FileName; }

    enginetest::EngineHarness harness;
    enginetest::TempFolder folder;
};

TEST_F(CredentialStoreTest, ExistsReadWriteDelete) {
    EXPECT_FALSE(CredentialStore::Exists("SavedDataNew"));
    EXPECT_FALSE(CredentialStore::Read("SavedDataNew"));
    EXPECT_TRUE(CredentialStore::Write("SavedDataNew", Token));
    EXPECT_TRUE(CredentialStore::Exists("SavedDataNew"));
    EXPECT_EQ(CredentialStore::Read("SavedDataNew"), Token);
    EXPECT_TRUE(CredentialStore::Write("SavedDataNew", "second"));
    EXPECT_EQ(CredentialStore::Read("SavedDataNew"), "second");
    EXPECT_TRUE(CredentialStore::Delete("SavedDataNew"));
    EXPECT_FALSE(CredentialStore::Exists("SavedDataNew"));
    // Deleting a key that is already gone still counts as success.
    EXPECT_TRUE(CredentialStore::Delete("SavedDataNew"));

    CredentialStore::Write("a", "1");
    CredentialStore::Write("b", "2");
    EXPECT_TRUE(CredentialStore::DeleteAll());
    EXPECT_FALSE(CredentialStore::Exists("a"));
    EXPECT_FALSE(CredentialStore::Exists("b"));
}

TEST_F(CredentialStoreTest, EngineResetEmptiesTheStore) {
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    CredentialStore::Write("SavedDataNew", Token);
    {
        // Making a second harness resets the store while the fixture's own is still alive. The
        // store lets go of the folder, so the next write stays in memory and the file keeps only
        // the token.
        enginetest::EngineHarness next;
        EXPECT_FALSE(CredentialStore::Exists("SavedDataNew"));
        CredentialStore::Write("memory-only", "x");
    }
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    EXPECT_EQ(CredentialStore::Read("SavedDataNew"), Token);
    EXPECT_FALSE(CredentialStore::Exists("memory-only"));
}

TEST_F(CredentialStoreTest, TheFileIsOwnerOnlyAndSurvivesReopening) {
    const mode_t previous = ::umask(0);  // a permissive umask must not loosen the file
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    // The result is held in a local so that the process-wide umask is put back before an assertion
    // on it can leave the test. The value has a quote, a backslash and a newline, each of which
    // JSON must escape.
    const bool written = CredentialStore::Write("SavedDataNew", "say \"hi\"\\\n");
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"credentials.json"});  // no temporary file left

    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    EXPECT_EQ(CredentialStore::Read("SavedDataNew"), "say \"hi\"\\\n");
    EXPECT_TRUE(CredentialStore::Delete("SavedDataNew"));
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    EXPECT_FALSE(CredentialStore::Exists("SavedDataNew"));
}

TEST_F(CredentialStoreTest, AWriteReplacesALooserFileWhole) {
    folder.Write(CredentialStore::FileName, R"({"SavedDataNew":"old","other":"kept"})");
    std::filesystem::permissions(File(), std::filesystem::perms(0644));
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    ASSERT_TRUE(CredentialStore::Write("SavedDataNew", Token));
    EXPECT_EQ(ModeOf(File()), 0600u);
    // The exact bytes are compared: the written key has its new value, "other" is carried over
    // from the old file, and no whitespace is added.
    EXPECT_EQ(folder.Read(CredentialStore::FileName),
              std::string(R"({"SavedDataNew":")") + Token + R"(","other":"kept"})");

    ASSERT_TRUE(CredentialStore::DeleteAll());
    // Reopening shows that DeleteAll reached the file and did not just clear the values in memory.
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    EXPECT_FALSE(CredentialStore::Exists("other"));
}

TEST_F(CredentialStoreTest, OpeningMakesALooseFileOwnerOnly) {
    folder.Write(CredentialStore::FileName, R"({"SavedDataNew":"old"})");
    std::filesystem::permissions(File(), std::filesystem::perms(0664));
    enginetest::LogCapture log;
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    // Nothing has been written since the mode was set to 0664, so Open alone must have tightened
    // it.
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_TRUE(log.Contains("made owner-only")) << log.All();
    EXPECT_EQ(CredentialStore::Read("SavedDataNew"), "old");
}

TEST_F(CredentialStoreTest, OpeningRemovesTheTemporaryFilesOfAnInterruptedWrite) {
    folder.Write(CredentialStore::FileName, R"({"SavedDataNew":"old"})");
    // The suffix "a1B2c3" has six characters and this file is removed; "notmine" has seven and
    // stays. The device_id leftover has a six-character suffix too, but stays because it belongs
    // to another base name.
    folder.Write("credentials.json.tmp-a1B2c3", R"({"SavedDataNew":"half)");
    folder.Write("credentials.json.tmp-notmine", "kept: not a name the writer makes");
    folder.Write("device_id.tmp-Zz9Yy8", "another file's leftover, not the credentials'");
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"credentials.json", "credentials.json.tmp-notmine", "device_id.tmp-Zz9Yy8"}));
    EXPECT_EQ(CredentialStore::Read("SavedDataNew"), "old");
}

TEST_F(CredentialStoreTest, TheTokenNeverReachesTheLog) {
    engine::Log::SetDiagnosticsEnabled(true);
    enginetest::LogCapture log;
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    ASSERT_TRUE(CredentialStore::Write("SavedDataNew", Token));
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    ASSERT_EQ(CredentialStore::Read("SavedDataNew"), Token);
    ASSERT_TRUE(CredentialStore::Delete("SavedDataNew"));
    ASSERT_TRUE(CredentialStore::Write("SavedDataNew", Token));
    ASSERT_TRUE(CredentialStore::DeleteAll());
    // Proves that the capture did receive the store's lines; the negative checks below would also
    // pass on an empty log.
    EXPECT_TRUE(log.Contains("info: credentials: using")) << log.All();
    EXPECT_FALSE(log.Contains(Token)) << log.All();
    // A registered secret is logged as its key between asterisks. Finding that mask here would
    // mean the store had passed the token to the log and only the masking had hidden it.
    EXPECT_FALSE(log.Contains("***SavedDataNew***")) << "the store tried to log the token:\n" << log.All();
}

TEST_F(CredentialStoreTest, ATokenReadFromTheFileIsMaskedInOtherLines) {
    // The token is put in the file directly and never passed to Write, so it can only be masked
    // below if Open registers the values it loads.
    folder.Write(CredentialStore::FileName, std::string(R"({"SavedDataNew":")") + Token + R"("})");
    ASSERT_TRUE(CredentialStore::Open(folder.path()));
    enginetest::LogCapture log;
    engine::Log::Info(std::string("request body {\"token\":\"") + Token + "\"}");
    EXPECT_FALSE(log.Contains(Token)) << log.All();
    EXPECT_TRUE(log.Contains("***SavedDataNew***")) << log.All();
}

TEST_F(CredentialStoreTest, AnUnreadableFileIsKeptAsideWithoutBeingQuoted) {
    // Three of the cases carry the token, so an error message quoting the content would leak it: a
    // string cut off before its closing quote, an array instead of an object, and an object whose
    // first value is the number 12. The fourth is a file of zero length, which is unreadable too
    // rather than an empty store.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated", std::string(R"({"SavedDataNew":")") + Token},
        {"not an object", std::string(R"([")") + Token + R"("])"},
        {"not text", std::string(R"({"SavedDataNew":12,"x":")") + Token + R"("})"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::EngineHarness fresh;  // no secret registered: only the store's own care keeps it out
        // A new folder for each case keeps the ".corrupt" name free, so every case can expect that
        // same name.
        enginetest::TempFolder profile;
        profile.Write(CredentialStore::FileName, c.content);
        enginetest::LogCapture log;
        ASSERT_TRUE(CredentialStore::Open(profile.path()));
        EXPECT_TRUE(
            log.Contains("error: credentials: " + (profile / CredentialStore::FileName).string() + " is unreadable"))
            << log.All();
        EXPECT_FALSE(log.Contains(Token)) << log.All();
        EXPECT_FALSE(CredentialStore::Exists("SavedDataNew"));
        EXPECT_EQ(profile.Read("credentials.json.corrupt"), c.content);

        ASSERT_TRUE(CredentialStore::Write("SavedDataNew", "new"));
        // The write starts a new credentials.json and must leave the copy set aside as it was.
        EXPECT_EQ(profile.Read("credentials.json.corrupt"), c.content);
    }
}

}  // namespace
