/*
 * Damages stored saves through raw SQL and checks what the data hub makes of them at its next
 * start, and that a refused write or a bad data asset leaves the stored records as they were.
 * Where a played save is needed, PlayedSave fills the store file and closes it, SQL edits the
 * rows, and Reopen starts a new hub on the file. The tests then compare the hub's fields, the
 * stored rows and the log. A log capture has to exist before the hub starts, because the errors
 * are written during the start.
 */
#include <set>

#include "core/hub/RecordStore.h"
#include "engine/core/Log.h"
#include "tests/core/hub/HubFixture.h"
#include "tests/support/PrefsFile.h"

namespace hubtest {
namespace {

// The hub on a store in a profile folder, as the game runs it.
class DamagedSaveTest : public HubTest {
protected:
    // Throws because GoogleTest's fatal ASSERT macros return from the function and so cannot be
    // used in a constructor.
    DamagedSaveTest() {
        std::filesystem::create_directories(profile());
        if (!engine::PlayerPrefs::Open(profile())) throw std::runtime_error("no store");
    }
    // Runs before HubTest's own destructor, so the store file is closed while the rest of the
    // fixture still stands.
    ~DamagedSaveTest() override { engine::PlayerPrefs::UseMemory(); }

    std::filesystem::path profile() const { return root() / "profile"; }
    std::filesystem::path store() const { return profile() / "prefs.db"; }

    // A played save: 5555 gold, fighter 5 bought, logged in; the store closed as at exit.
    ObjectPooling* PlayedSave() {
        ObjectPooling* hub = StartHub();
        hub->UserEmpty.golds = 5555;
        hub->SaveUserEmpty();
        hub->GetDataCollectElementById(5)->unlockType = UnlockType::None;
        hub->SaveCollectionData();
        // Comes after StartHub because a first run also deletes the stored login; a token written
        // earlier would be gone.
        LogIn();
        engine::Destroy(hub->gameObject);
        // The step carries out the destruction, so the hub is gone before the store under it is
        // closed.
        harness.Step();
        engine::PlayerPrefs::UseMemory();
        return hub;
    }
    // Opens the file anew, so rows edited by SQL since PlayedSave reach the hub.
    ObjectPooling* Reopen() {
        engine::PlayerPrefs::Open(profile());
        return StartHub();
    }
};

TEST_F(DamagedSaveTest, ADamagedFirstRunMarkerLoadsTheSaveInsteadOfWipingIt) {
    PlayedSave();
    // Each a marker row that exists but does not read as an integer.
    for (const char* damage : {"UPDATE prefs SET value = 'x' WHERE key = 'FirstOpenGame'",
                               "UPDATE prefs SET kind = 9 WHERE key = 'FirstOpenGame'"}) {
        SCOPED_TRACE(damage);
        // The store is closed here in both rounds. The second round edits the file as the first
        // one left it, so the save has to survive two bad starts in a row.
        enginetest::ExecSql(store(), damage);
        enginetest::LogCapture log;
        ObjectPooling* hub = Reopen();
        EXPECT_EQ(hub->UserEmpty.golds, 5555.0f);
        EXPECT_EQ(hub->GetDataCollectElementById(5)->unlockType, UnlockType::None);
        // A first run would delete the token, so finding it shows that no clear took place. The
        // absent before-clear copy below shows the same for the store.
        EXPECT_EQ(engine::CredentialStore::Read("SavedDataNew"), "tok-1");
        EXPECT_TRUE(log.Contains("error: The first-run marker \"FirstOpenGame\" is unreadable")) << log.All();
        EXPECT_FALSE(std::filesystem::exists(profile() / "prefs.db.before-clear"));
        engine::Destroy(hub->gameObject);
        harness.Step();
        engine::PlayerPrefs::UseMemory();
    }
}

TEST_F(DamagedSaveTest, AFirstRunIsOneCommitAfterACopyOfTheStore) {
    // Stands for data from before the first run; it tells later whether the clear was undone or
    // went through.
    engine::PlayerPrefs::SetString("YourLanguage", "vi");
    engine::PlayerPrefs::Save();
    // The store refuses the last record the first run writes: nothing of it may land.
    enginetest::ExecSql(store(),
                        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Collection' "
                        "BEGIN SELECT RAISE(ABORT, 'full'); END");
    ObjectPooling* hub = StartHub();
    engine::Destroy(hub->gameObject);
    harness.Step();
    // Drops what was not committed. The old language is still there afterwards, which means the
    // clear belongs to the same commit as the records.
    engine::PlayerPrefs::SimulateCrash();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FirstOpenGame"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserEmpty"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("YourLanguage"), "vi");

    // The next start simply runs it again, and the clear keeps a copy of what it clears.
    enginetest::ExecSql(store(), "DROP TRIGGER refuse");
    hub = StartHub();
    // No Save is called in between: the first run has to commit by itself for its marker to
    // survive this.
    engine::PlayerPrefs::SimulateCrash();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstOpenGame"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Collection"), engine::Json::Write(hub->listElementDataCharacter));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("YourLanguage"));
    EXPECT_EQ(enginetest::ReadPrefRows(profile() / "prefs.db.before-clear")["YourLanguage"], "vi");
}

TEST_F(DamagedSaveTest, AFieldThatDoesNotReadIsKeptAndOnlyItTakesItsDefault) {
    PlayedSave();
    // golds is a string where a number belongs, and 1e39 is above the largest float, about 3.4e38,
    // so both fail; the two integers after them have to come through. The text holds no single
    // quote, so it can be pasted into the SQL literal.
    const std::string damaged = R"({"golds":"1500","gems":1e39,"yourTicket":7,"indexClass":2})";
    enginetest::ExecSql(store(), "UPDATE prefs SET value = '" + damaged + "' WHERE key = 'UserEmpty'");
    engine::Log::SetDiagnosticsEnabled(true);
    enginetest::LogCapture log;
    ObjectPooling* hub = Reopen();
    EXPECT_EQ(hub->UserEmpty.yourTicket, 7);
    EXPECT_EQ(hub->UserEmpty.indexClass, 2);
    // This is the record's own default, not the editor's 200, which is used when the whole record
    // fails, as in the next test.
    EXPECT_EQ(hub->UserEmpty.golds, 0.0f);
    // The backup is the full text with its good fields too, so a later save of the record does not
    // lose the old values.
    EXPECT_EQ(Stored("UserEmpty.unreadable"), damaged);
    for (const char* field : {"golds", "gems"}) {
        EXPECT_TRUE(log.Contains(std::string("error: Saved record \"UserEmpty\": field '") + field + "' is unreadable"))
            << log.All();
    }
}

TEST_F(DamagedSaveTest, ARecordStoredAsAnotherKindIsKeptBeforeItIsReplaced) {
    PlayedSave();
    // The cast keeps the bytes and changes only the storage class. The JSON inside is still whole,
    // so the backup can be parsed below and gives back the 5555 gold.
    enginetest::ExecSql(store(), "UPDATE prefs SET value = CAST(value AS BLOB) WHERE key = 'UserEmpty'");
    enginetest::LogCapture log;
    ObjectPooling* hub = Reopen();
    EXPECT_EQ(hub->UserEmpty.golds, 200.0f);  // the editor's value, as for any unreadable record
    const std::string kept = Stored("UserEmpty.unreadable");
    EXPECT_EQ(engine::Json::Read<UserEmpty>(kept).value().golds, 5555.0f) << kept;
    EXPECT_TRUE(log.Contains("error: Saved record \"UserEmpty\" is unreadable (stored as another kind")) << log.All();
}

TEST_F(DamagedSaveTest, AnUnreadableCollectionTextChangesNothing) {
    PlayedSave();
    ObjectPooling* hub = Reopen();
    const std::string stored = Stored("Collection");
    // The first text is no JSON at all; the second is a valid list whose unlockType is a word. One
    // bad field refuses the whole collection text, while UserEmpty loses just the field.
    for (const std::string text : {"not json", R"([{"name":5,"unlockType":"bought"}])"}) {
        SCOPED_TRACE(text);
        enginetest::LogCapture log;
        hub->LoadCollectionData(text);
        EXPECT_EQ(hub->GetDataCollectElementById(5)->unlockType, UnlockType::None);
        EXPECT_EQ(Stored("Collection"), stored);
        // The backup key holds one text: in the second round the newly refused text takes the
        // place of the first.
        EXPECT_EQ(Stored("Collection.unreadable"), text);
        EXPECT_TRUE(log.Contains("error: The text given for record \"Collection\" is refused")) << log.All();
    }
}

TEST_F(DamagedSaveTest, StoredPicksOutOfRangeAreRepairedAndSaved) {
    PlayedSave();
    // 500, -1 and 9 lie outside their ranges. golds and fighter 12 are valid and show that the
    // repair replaces single fields, not the record.
    enginetest::ExecSql(store(), R"(UPDATE prefs SET value = '{"golds":5555,"characterSelect":500,"versusMode":-1,)"
                                 R"("indexClass":9,"characterIdSurvival":12}' WHERE key = 'UserEmpty')");
    enginetest::ExecSql(store(), R"(UPDATE prefs SET value = '{"characterSelect":-3}' WHERE key = 'StoryData')");
    enginetest::LogCapture log;
    ObjectPooling* hub = Reopen();
    EXPECT_EQ(hub->UserEmpty.characterSelect, CharacterID::None);
    EXPECT_EQ(hub->UserEmpty.versusMode, ModeNpc::Easy);
    EXPECT_EQ(hub->UserEmpty.indexClass, 0);
    EXPECT_EQ(static_cast<int>(hub->UserEmpty.characterIdSurvival), 12);  // an owned fighter stays
    EXPECT_EQ(hub->UserEmpty.golds, 5555.0f);
    EXPECT_EQ(hub->storyData.characterSelect, CharacterID::None);
    // Reads the rows back, since a repair made only in memory would leave the bad values for the
    // next start.
    const auto saved = engine::Json::Read<UserEmpty>(Stored("UserEmpty")).value();
    EXPECT_EQ(saved.characterSelect, CharacterID::None);
    EXPECT_EQ(saved.versusMode, ModeNpc::Easy);
    EXPECT_EQ(engine::Json::Read<StoryDataSave>(Stored("StoryData")).value().characterSelect, CharacterID::None);
    for (const char* line :
         {"\"UserEmpty\": field 'characterSelect' holds 500", "\"UserEmpty\": field 'versusMode' holds -1",
          "\"UserEmpty\": field 'indexClass' holds 9", "\"StoryData\": field 'characterSelect' holds -3"}) {
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.All();
    }
}

TEST_F(DamagedSaveTest, AFailedSaveIsLoggedKeptAndCommittedWithTheNextOne) {
    ObjectPooling* hub = StartHub();
    std::vector<std::string> committed;
    std::string committedUser;
    // Set after StartHub, so the first run's own writes are not in the list. It hears of a record
    // once it is committed, so the refused saves below leave the list empty.
    RecordStore::SetWriteObserver([&](const std::string& key, const std::string& text) {
        committed.push_back(key);
        if (key == "UserEmpty") committedUser = text;
    });
    enginetest::ExecSql(store(),
                        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    enginetest::LogCapture log;
    hub->UserEmpty.golds = 555;
    hub->SaveUserEmpty();
    // Two values tell which text waits: 777 in the later commit means the second save replaced the
    // first, 555 would mean it was ignored.
    hub->UserEmpty.golds = 777;
    hub->SaveUserEmpty();
    EXPECT_TRUE(log.Contains("error: Saving the records \"UserEmpty\" failed")) << log.All();
    EXPECT_EQ(RecordStore::Unsaved(), std::vector<std::string>{"UserEmpty"});
    EXPECT_TRUE(committed.empty());

    enginetest::ExecSql(store(), "DROP TRIGGER refuse");
    // Saves a different record: the waiting UserEmpty is committed with it, and ahead of it.
    hub->SavePVPData();
    EXPECT_TRUE(RecordStore::Unsaved().empty());
    EXPECT_EQ(committed, (std::vector<std::string>{"UserEmpty", "PVPData"}))
        << "a record waits once, with its last text";
    EXPECT_EQ(engine::Json::Read<UserEmpty>(committedUser).value().golds, 777.0f);
    engine::PlayerPrefs::SimulateCrash();
    EXPECT_EQ(engine::Json::Read<UserEmpty>(Stored("UserEmpty")).value().golds, 777.0f);
    // The observer holds references to this test's locals, so it must be gone before they are.
    RecordStore::SetWriteObserver(nullptr);
}

using StartRefusalTest = HubTest;

// Every data asset a first run or a fight needs, each missing and each unreadable.
TEST_F(StartRefusalTest, AMissingOrUnreadableDataAssetStopsTheStartAndWritesNothing) {
    engine::PlayerPrefs::SetString("YourLanguage", "vi");
    engine::PlayerPrefs::Save();
    const std::string defaults = engine::Json::Write(SmallDefaults());
    // Each asset is paired with a text that reads well, which is put back after its round. So
    // exactly one asset is bad in each of the 14 refused starts, and the message can be tied to
    // it.
    const std::pair<const char*, std::string> needed[] = {{"data/HubDefaults", defaults}, {"data/DataCharacter", "{}"},
                                                          {"data/StoryData", "{}"},       {"data/CreepData", "{}"},
                                                          {"data/SurvivalData", "{}"},    {"data/BossData", "{}"},
                                                          {"data/EffectPoolTable", "{}"}};
    for (const auto& [asset, good] : needed) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(std::string(asset) + (missing ? " missing" : " unreadable"));
            if (missing) {
                std::filesystem::remove(root() / (std::string(asset) + ".json"));
            } else {
                WriteAsset(asset, "{broken");
            }
            enginetest::LogCapture log;
            ObjectPooling* hub = StartHub();
            // Fatal, because the next lines dereference the failure.
            ASSERT_TRUE(ObjectPooling::StartFailure());
            EXPECT_NE(ObjectPooling::StartFailure()->find(std::string("\"") + asset + "\""), std::string::npos)
                << *ObjectPooling::StartFailure();
            EXPECT_FALSE(ObjectPooling::THIS);
            // Without a marker the next round is a first run again, so the language row would be
            // lost if a start cleared the store before checking its assets.
            EXPECT_FALSE(engine::PlayerPrefs::HasKey("FirstOpenGame"));
            EXPECT_EQ(engine::PlayerPrefs::GetString("YourLanguage"), "vi");
            EXPECT_TRUE(log.Contains("error: The game cannot start")) << log.All();
            engine::Destroy(hub->gameObject);
            harness.Step();
            WriteAsset(asset, good);
        }
    }
    // With the assets whole again the same store starts normally, which also shows that an earlier
    // failure is not carried over.
    StartHub();
    EXPECT_FALSE(ObjectPooling::StartFailure());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FirstOpenGame"));
}

}  // namespace
}  // namespace hubtest
