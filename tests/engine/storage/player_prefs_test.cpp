/*
 * Exercises a typed key-value store through its static calls with no folder opened, so even saved
 * values live in memory. Set and delete calls show at once in the reads, Save makes the current
 * values the committed ones, and SimulateCrash goes back to the last commit. The store is shared
 * by the process, and the fixture's harness empties it before each test.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "tests/support/EngineHarness.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Tutorial"));
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("YourLanguage"), "");
    EXPECT_EQ(PlayerPrefs::GetString("YourLanguage", "1"), "1");
}

TEST_F(PlayerPrefsTest, EachKindReadsBackAndSettingAgainReplaces) {
    PlayerPrefs::SetInt("enableSound", 1);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("UserEmpty", R"({"golds":200.0})");
    EXPECT_EQ(PlayerPrefs::GetInt("enableSound"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("UserEmpty"), R"({"golds":200.0})");

    PlayerPrefs::SetInt("enableSound", 0);
    // A key holds one value of one kind, so the string takes the place of the int instead of
    // sitting beside it.
    PlayerPrefs::SetString("enableSound", "off");
    EXPECT_EQ(PlayerPrefs::GetString("enableSound"), "off");
}

TEST_F(PlayerPrefsTest, ReadingAnotherKindGivesTheDefault) {
    PlayerPrefs::SetString("Tutorial", "done");
    PlayerPrefs::SetInt("RateUs", 3);
    PlayerPrefs::SetFloat("volume", 0.75f);
    EXPECT_TRUE(PlayerPrefs::HasKey("Tutorial"));
    // The defaults here differ from 0 and "", so a failed conversion that returned zero would not
    // pass for the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Tutorial", -1.0f), -1.0f);
    // Even int to float is not converted: the stored 3 gives -1.0f, not 3.0f.
    EXPECT_EQ(PlayerPrefs::GetFloat("RateUs", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("RateUs", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that was never set is harmless and leaves "b" in place.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("c", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreSeenButLostInACrash) {
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::SetInt("deleted", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("saved", 10);
    PlayerPrefs::SetInt("unsaved", 3);
    PlayerPrefs::DeleteKey("deleted");
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));

    // The crash undoes each kind of pending change: "saved" goes from 10 back to 1, "unsaved"
    // disappears, and the deleted key returns with 2.
    PlayerPrefs::SimulateCrash();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("deleted"), 2);
}

TEST_F(PlayerPrefsTest, AnUnsavedDeleteAllIsLostInACrash) {
    PlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The clearing and the set after it are pending together, so the crash must undo both: "kept"
    // comes back and "new" goes.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("new", 2);
    PlayerPrefs::SimulateCrash();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("new"));

    // The same two steps again, this time saved, so the crash now returns to a state with "new"
    // alone.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("new", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SimulateCrash();
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 2);
}

TEST_F(PlayerPrefsTest, EngineResetLeavesAnEmptyStore) {
    PlayerPrefs::SetInt("saved", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 2);
    enginetest::EngineHarness next;
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    // The reset must clear the committed values as well as the live ones; otherwise this crash
    // would bring "saved" back.
    PlayerPrefs::SimulateCrash();
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
}

}  // namespace
