/*
 * Checks what a hub start leaves in the store. The first start clears old keys and the login and
 * writes a fixed set of records with a marker; a later start finds the marker, reads the records
 * back and rewrites nothing. Stored text is mostly compared with the hub's own objects written as
 * JSON, so those checks hold whatever the defaults are. Further tests cover unreadable and absent
 * records, the log switch, the data assets and a second hub in the same run.
 */
#include <set>

#include "core/records/StaticValue.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/core/hub/HubFixture.h"
#include "tests/support/PrefsFile.h"

namespace hubtest {
namespace {

// Ten records and the marker. DailyReward is not among them: IsNewDay takes its absence as a new
// day, so a first run must not write it.
const std::set<std::string> kFirstRunKeys = {"StoryData", "CustomData",      "TouramentData", "MissionStoryData",
                                             "QuestData", "AchievementData", "PVPData",       "IapSave",
                                             "UserEmpty", "Collection",      "FirstOpenGame"};

// Reads the file itself and not through PlayerPrefs, so it lists what is really on disk.
std::set<std::string> DatabaseKeys(const std::filesystem::path& file) {
    std::set<std::string> keys;
    for (const auto& [key, value] : enginetest::ReadPrefRows(file)) keys.insert(key);
    return keys;
}

using FirstRunTest = HubTest;

TEST_F(FirstRunTest, WritesEveryRecordAndClearsWhatWasStoredBefore) {
    engine::PlayerPrefs::SetString("YourLanguage", "vi");
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    engine::PlayerPrefs::Save();
    // Logged in before the start, so that the removed token and the absence of uploads prove
    // something.
    LogIn();

    ObjectPooling* hub = StartHub();

    for (const auto& key : kFirstRunKeys) EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("YourLanguage"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tutorial"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DailyReward"));
    EXPECT_FALSE(engine::CredentialStore::Exists("SavedDataNew"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstOpenGame"), 1);
    EXPECT_TRUE(uploads.empty());

    EXPECT_EQ(Stored("StoryData"), engine::Json::Write(hub->storyData));
    EXPECT_EQ(Stored("MissionStoryData"), engine::Json::Write(hub->listMissionStory));
    EXPECT_EQ(Stored("Collection"), engine::Json::Write(hub->listElementDataCharacter));
    EXPECT_EQ(Stored("CustomData"), engine::Json::Write(hub->listElementDataCustom));
    EXPECT_EQ(Stored("TouramentData"), engine::Json::Write(hub->touramentData));
    EXPECT_EQ(Stored("QuestData"), engine::Json::Write(hub->questData));
    EXPECT_EQ(Stored("AchievementData"), engine::Json::Write(hub->achievementData));
    EXPECT_EQ(Stored("PVPData"), engine::Json::Write(hub->dataPVP));
    EXPECT_EQ(Stored("IapSave"), engine::Json::Write(hub->iapData));
    for (const auto& key : kFirstRunKeys) EXPECT_EQ(Stored(key).find('\n'), std::string::npos) << key;

    const std::string dayAgo = "2026-03-04T14:00:00.0000000+00:00";
    EXPECT_EQ(hub->UserEmpty.dateTimeTrial, dayAgo);
    EXPECT_EQ(hub->UserEmpty.dateTimeFreeSpin, dayAgo);
    const std::string user = Stored("UserEmpty");
    // rfind with position 0 tests for a prefix. It pins the order of the first fields and the way
    // whole floats are written, 200.0 and not 200.
    EXPECT_EQ(user.rfind(R"({"golds":200.0,"gems":15.0,"dateTimeTrial":")" + dayAgo + R"(","dateTimeFreeSpin":")" +
                             dayAgo + R"(","characterSelect":0,)",
                         0),
              0u)
        << user;
    // An unset name is stored as null, not as an empty string.
    EXPECT_NE(user.find(R"("strCustomName":null)"), std::string::npos);

    EXPECT_EQ(hub->storyData.characterSelect, CharacterID::None);
    // The 180 levels of numberAllMap plus two entries of padding.
    EXPECT_EQ(hub->storyData.listStars.size(), 182u);
    EXPECT_EQ(hub->listMissionStory.size(), 182u);
    // The template's coming-soon fighter stays out; the rest is merged and sorted, owned first.
    std::vector<int> ids;
    for (const auto& record : hub->listElementDataCharacter) ids.push_back(static_cast<int>(record.name));
    // 12 stands before 5 because it is owned from the start and 5 still has to be bought:
    // ownership sorts ahead of the id.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 12, 5, 30}));
}

TEST_F(FirstRunTest, DatabaseHoldsExactlyTheFirstRunKeys) {
    const std::filesystem::path profile = root() / "profile";
    std::filesystem::create_directories(profile);
    ASSERT_TRUE(engine::PlayerPrefs::Open(profile));
    engine::PlayerPrefs::SetString("YourLanguage", "vi");
    engine::PlayerPrefs::Save();

    StartHub();

    // Compares the whole set, so a leftover or an extra key fails here, which checks for presence
    // alone would not show.
    EXPECT_EQ(DatabaseKeys(profile / "prefs.db"), kFirstRunKeys);
    engine::PlayerPrefs::UseMemory();
}

TEST_F(FirstRunTest, SecondStartReadsBackAndRewritesNothing) {
    ObjectPooling* first = StartHub();
    first->UserEmpty.golds = 450;
    first->dataPVP.totalNumWin = 4;
    first->storyData.maxIndexOpen = 7;
    first->SaveUserEmpty();
    first->SavePVPData();
    first->SaveStoryData();
    // Taken after the three saves, so a merge, sort or padding that the restart wrote back would
    // show as a changed text.
    std::map<std::string, std::string> before;
    for (const auto& key : kFirstRunKeys) before[key] = Stored(key);

    ObjectPooling* second = Restart(first);

    for (const auto& key : kFirstRunKeys) EXPECT_EQ(Stored(key), before[key]) << key;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DailyReward"));
    EXPECT_EQ(second->UserEmpty.golds, 450.0f);
    EXPECT_EQ(second->dataPVP.totalNumWin, 4);
    EXPECT_EQ(second->storyData.maxIndexOpen, 7);
    // Still the six fighters of the first run: the merge with the template adds none of them
    // twice.
    EXPECT_EQ(second->listElementDataCharacter.size(), 6u);
    EXPECT_EQ(second->UserEmpty.dateTimeTrial, "2026-03-04T14:00:00.0000000+00:00");
}

TEST_F(FirstRunTest, UnreadableRecordIsKeptUnderItsBackupKey) {
    ObjectPooling* hub = StartHub();
    // One text breaks off and the other was never JSON. Both are put under the running hub, so the
    // restart is what reads them.
    engine::PlayerPrefs::SetString("UserEmpty", "{\"golds\":12");
    engine::PlayerPrefs::SetString("TouramentData", "not json");
    engine::PlayerPrefs::Save();
    enginetest::LogCapture log;

    hub = Restart(hub);

    EXPECT_EQ(Stored("UserEmpty.unreadable"), "{\"golds\":12");
    EXPECT_EQ(Stored("TouramentData.unreadable"), "not json");
    EXPECT_EQ(hub->UserEmpty.golds, 200.0f);
    EXPECT_TRUE(log.Contains("\"UserEmpty\" is unreadable"));
    // The unreadable text stays where it was until the player's next save replaces it.
    EXPECT_EQ(Stored("UserEmpty"), "{\"golds\":12");
}

TEST_F(FirstRunTest, MissingTournamentGivesAFreshRecord) {
    ObjectPooling* hub = StartHub();
    // A wave other than the default shows that loading an absent record resets the member instead
    // of leaving it as it was.
    hub->touramentData.wave = 3;
    hub->SaveTouramentData();
    engine::PlayerPrefs::DeleteKey("TouramentData");
    hub->LoadTouramentData();
    EXPECT_EQ(engine::Json::Write(hub->touramentData), engine::Json::Write(TouramentData{}));
}

TEST_F(FirstRunTest, DiagnosticsSwitchLeavesErrorsInTheLog) {
    engine::Log::SetDiagnosticsEnabled(true);
    enginetest::LogCapture log;
    // Gives the start an error to log, so one run shows both that the hub turned diagnostics off
    // and that errors still get through.
    WriteAsset("data/SurvivalData", "{broken");

    StartHub();

    EXPECT_FALSE(engine::Log::DiagnosticsEnabled());
    engine::Log::Info("a diagnostic line");
    EXPECT_FALSE(log.Contains("a diagnostic line"));
    EXPECT_TRUE(log.Contains("\"data/SurvivalData\" is unreadable"));
}

TEST_F(FirstRunTest, DataAssetsAndFakeOpponentsAreRead) {
    WriteAsset("data/VersusReward", R"({"listReward":[{},{}]})");
    ObjectPooling* hub = StartHub();
    EXPECT_EQ(hub->dataVersusReward.listReward.size(), 2u);
    ASSERT_EQ(hub->objectData.size(), 1u);
    EXPECT_EQ(hub->objectData[0].Name, "Ana");
    EXPECT_EQ(hub->objectData[0].Country, 3);
    EXPECT_EQ(hub->numberAllMap, 180);
    EXPECT_EQ(hub->idNpcChoose, 0);
}

TEST_F(FirstRunTest, SecondHubRemovesItselfAndTheFirstOutlivesSceneSwitches) {
    ObjectPooling* first = StartHub();
    // Not saved, so finding 999 after the scene change means the same object lived on and nothing
    // was reloaded.
    first->UserEmpty.golds = 999;
    engine::GameObject* later = engine::GameObject::Create("Hub again");
    later->AddComponent<ObjectPooling>();
    EXPECT_EQ(ObjectPooling::THIS.get(), first);
    // Taken before the step: the raw pointer is no use once the object is destroyed, while the
    // reference then turns false.
    engine::Ref<engine::GameObject> laterRef(later);
    harness.Step();
    EXPECT_FALSE(laterRef);

    harness.BuildScene("Next", [] {});
    ASSERT_TRUE(ObjectPooling::THIS);
    EXPECT_EQ(ObjectPooling::THIS.get(), first);
    EXPECT_EQ(first->UserEmpty.golds, 999.0f);
}

}  // namespace
}  // namespace hubtest
