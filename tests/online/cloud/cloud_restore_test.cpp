/*
 * Tests bringing an account's cloud copy back onto the device, from the Restore choice after a
 * log-in to the reloaded home scene. A restore writes the record texts to PlayerPrefs, stores the
 * new login, and the hub takes up the records on a later frame. A marker under
 * CloudRestore::kPendingKey holds the new login's token until it is stored; while it exists
 * nothing is uploaded, and a start that finds it finishes the job. The tests compare stored texts
 * before and after to show which keys a restore touches.
 */
#include <nlohmann/json.hpp>

#include <map>

#include "core/records/StaticValue.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/loading/LoadingScene.h"
#include "online/cloud/CloudRestore.h"
#include "online/cloud/ConfirmSaveRestore.h"
#include "tests/online/account/AccountFixture.h"

namespace accounttest {
namespace {

constexpr const char* kPassword = "secret77";

// The keys a restore may overwrite. The list is built on the first call, so it does not depend on
// the order in which static objects are set up at program start.
const std::vector<std::string>& CopiedKeys() {
    static const std::vector<std::string> keys = {
        StaticValue::Story,   StaticValue::Collection, StaticValue::MissionStory, StaticValue::UserEmpty,
        StaticValue::PVPData, StaticValue::IapSave,    StaticValue::CustomData};
    return keys;
}

// Takes in two keys outside CopiedKeys as well, so comparing two snapshots also shows a change to
// a record the restore should leave alone.
std::map<std::string, std::string> StoredTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& key : CopiedKeys()) texts[key] = engine::PlayerPrefs::GetString(key);
    texts[StaticValue::Tourament] = engine::PlayerPrefs::GetString(StaticValue::Tourament);
    texts[StaticValue::QuestData] = engine::PlayerPrefs::GetString(StaticValue::QuestData);
    return texts;
}

class CloudRestoreTest : public AccountTest {
protected:
    // Does not step the harness after the Yes click, so a check placed right after it sees what
    // the click itself did, before the next frame.
    void Restore(const std::string& name) {
        LogIn(name, kPassword);
        ASSERT_TRUE(UiDriver::Click("LoginSuccess/ButtonRestore"));
        EXPECT_EQ(manager()->confirmSaveRestore->lcInfor->Term(), "RestoreHaveData");
        ASSERT_TRUE(UiDriver::Click("ConfirmSaveRestore/ButtonYes"));
    }
    // Posts one record text to the account as an upload would.
    void Upload(const std::string& token, const std::string& path, const std::string& field, const std::string& text) {
        // The record travels as a JSON string inside the JSON body, so the server takes even a
        // text that is not valid JSON itself.
        nlohmann::ordered_json body{{"token", token}, {field, text}};
        ASSERT_EQ(server.Post(path, body.dump()).status, 200);
    }
};

TEST_F(CloudRestoreTest, ARestoreBringsBackTheRecordsUploadedFromAnotherDevice) {
    // The first device uploads its records.
    hub->UserEmpty.golds = 4321;
    // LPoint is set without a save of its own; it must still come back as 77 at the end.
    hub->dataPVP.LPoint = 77;
    hub->SaveUserEmpty();
    SignUp("traveller", "t@example.com", kPassword, kPassword);
    harness.StepSeconds(4);
    // Taken after the sign-up's upload-all has run, so it is what the account holds and what the
    // restore must bring back.
    const auto uploaded = StoredTexts();

    // The device then plays on logged out, as a second device would hold other records.
    engine::CredentialStore::Delete(LoginToken::kKey);
    // Every record changed from here on differs from the uploaded one: golds 5 against 4321,
    // LPoint 3 against 77.
    hub->UserEmpty.golds = 5;
    hub->SaveUserEmpty();
    hub->dataPVP.LPoint = 3;
    hub->SavePVPData();
    // The tournament record is changed too, because the restore must leave this local text as it
    // is.
    hub->touramentData.characterSelect = CharacterID::C_5Talvo;
    hub->SaveTouramentData();
    const std::string tournament = engine::PlayerPrefs::GetString(StaticValue::Tourament);
    // A value other than 0, so that the reset by the restore can be seen.
    hub->idPlayerChoose = 9;
    // The overlay is marked to outlive scene loads and is in place before the restore, which loads
    // the home scene again.
    engine::GameObject* overlay = engine::GameObject::Create("LoadingScene");
    overlay->AddComponent<engine::CanvasGroup>();
    overlay->AddComponent<LoadingScene>();
    engine::SceneManager::DontDestroyOnLoad(overlay);
    harness.Step();
    // Used only to compare addresses: a MainMenu other than this one means the scene was reloaded.
    // It must not be read through after that.
    const MainMenuCanvas* before = home;

    Restore("traveller");
    for (const auto& key : CopiedKeys()) EXPECT_EQ(engine::PlayerPrefs::GetString(key), uploaded.at(key)) << key;
    EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::Tourament), tournament) << "not part of the copy";
    EXPECT_EQ(StoredToken(), manager()->tokenIdUser);
    EXPECT_FALSE(CloudRestore::IsPending());
    EXPECT_EQ(hub->idPlayerChoose, 0);
    // The stored texts are right already; the hub's own records follow a frame later.
    harness.Step();
    EXPECT_EQ(hub->UserEmpty.golds, 4321);
    EXPECT_EQ(hub->dataPVP.LPoint, 77);
    EXPECT_TRUE(harness.StepUntil([&] { return ObjectPooling::MainMenu && ObjectPooling::MainMenu.get() != before; }))
        << "the home scene is loaded again";
    // Checked again after the reload, since leaving the old scene must not write the 5 back.
    EXPECT_EQ(hub->UserEmpty.golds, 4321);
}

// The StoryData text is good and the UserEmpty text lacks its closing brace. Had the restore
// written texts as it read them, the good one would be in PlayerPrefs; finding none shows that all
// are checked before the first is written.
TEST_F(CloudRestoreTest, OneBrokenTextRestoresNothingAndTellsThePlayer) {
    const std::string token = server.SignUp("broken", kPassword);
    Upload(token, "/update/StoryData", "StoryData", R"({"maxIndexOpen":40})");
    Upload(token, "/update/UserEmpty", "UserEmpty", R"({"golds":"many")");
    const auto before = StoredTexts();
    hub->idPlayerChoose = 9;

    Restore("broken");
    harness.Step(3);
    EXPECT_EQ(StoredTexts(), before);
    EXPECT_EQ(NoticeTerm(), "RestoreDataBroken");
    EXPECT_FALSE(StoredToken().has_value()) << "the device stays logged out";
    EXPECT_FALSE(CloudRestore::IsPending());
}

// The account was sent StoryData alone. The records it lacks must not blank the device's own, so
// the other keys keep their earlier texts.
TEST_F(CloudRestoreTest, ATextTheAccountDoesNotHoldLeavesItsKey) {
    const std::string token = server.SignUp("partial", kPassword);
    Upload(token, "/update/StoryData", "StoryData", R"({"maxIndexOpen":40})");
    const auto before = StoredTexts();

    Restore("partial");
    EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::Story), R"({"maxIndexOpen":40})");
    for (const auto& key : CopiedKeys()) {
        if (key != StaticValue::Story) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(key), before.at(key)) << key;
        }
    }
    harness.Step();
    EXPECT_EQ(hub->storyData.maxIndexOpen, 40);
}

// A save held back by the throttle before the restore carries the device's old record; it
// must not reach the account just restored.
TEST_F(CloudRestoreTest, ARestoreDropsTheUploadsWaitingForTheThrottle) {
    const std::string token = server.SignUp("restored", kPassword);
    Upload(token, "/update/UserEmpty", "UserEmpty", R"({"golds":4321.0})");
    engine::CredentialStore::Write(LoginToken::kKey, server.SignUp("earlier", kPassword));
    LogIn("restored", kPassword);
    hub->UserEmpty.golds = 111;
    hub->SaveUserEmpty();
    hub->UserEmpty.golds = 222;
    hub->SaveUserEmpty();
    // Marks where the requests after the restore begin, as sent is never cleared in this test.
    const size_t sentBefore = sent.size();
    ASSERT_TRUE(UiDriver::Click("LoginSuccess/ButtonRestore"));
    ASSERT_TRUE(UiDriver::Click("ConfirmSaveRestore/ButtonYes"));
    // Without the new login stored, the missing upload below would prove nothing.
    ASSERT_EQ(StoredToken(), manager()->tokenIdUser);

    harness.StepSeconds(4);
    for (size_t i = sentBefore; i < sent.size(); ++i) {
        if (sent[i].first != "/update/UserEmpty") continue;
        // Two parses are needed: the request body first, then the record text it carries. An
        // upload of the restored record is allowed here, one with 222 is not.
        const std::string text = nlohmann::ordered_json::parse(sent[i].second)["UserEmpty"];
        EXPECT_NE(nlohmann::json::parse(text)["golds"], 222.0) << "the record from before the restore";
    }
    const std::string copy = CloudCopyOf("restored", kPassword)["UserEmpty"];
    EXPECT_EQ(nlohmann::json::parse(copy)["golds"], 4321.0);
}

// Sets the marker by hand to hold the state between writing the records and storing the login,
// then calls FinishPending as a start would.
TEST_F(CloudRestoreTest, WhileARestoreIsPendingNothingIsUploadedAndAStartFinishesIt) {
    engine::CredentialStore::Write(LoginToken::kKey, "old account");
    engine::PlayerPrefs::SetString(CloudRestore::kPendingKey, "restored account");
    engine::PlayerPrefs::Save();
    // Steps past the throttle first, so that only the marker can explain why the three calls below
    // send nothing.
    harness.StepSeconds(4);
    hub->SaveUserEmpty();
    hub->SavePVPData();
    hub->SaveScoreToServer();
    EXPECT_TRUE(sent.empty()) << "the restored records must not go to the old account";

    CloudRestore::FinishPending();
    EXPECT_EQ(StoredToken(), "restored account");
    EXPECT_FALSE(CloudRestore::IsPending());
}

// A run killed after the restore's transaction: the next start finds the marker.
TEST(CloudRestoreStartTest, AStartThatFindsTheMarkerStoresItsLoginBeforeLoading) {
    // Builds its own harness because it needs the kept objects twice, once per run. Both stores
    // switch to memory before the first build, which already writes a save.
    enginetest::EngineHarness harness;
    engine::PlayerPrefs::UseMemory();
    engine::CredentialStore::UseMemory();
    // First a normal run writes a save, then the store is left as a cut restore leaves it.
    flowtest::BuildKeptObjects(harness, 1);
    // The old login beside restored records is the state the marker exists for: loading and
    // uploading now would give the old account another one's records.
    engine::CredentialStore::Write(LoginToken::kKey, "old account");
    engine::PlayerPrefs::SetString(StaticValue::UserEmpty, R"({"golds":999.0})");
    engine::PlayerPrefs::SetString(CloudRestore::kPendingKey, "restored account");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SimulateCrash();
    // Drops the first run's hub, so that the one built next becomes ObjectPooling::THIS, as the
    // ASSERT below confirms.
    ObjectPooling::THIS.reset();

    const flowtest::KeptObjects next = flowtest::BuildKeptObjects(harness, 1, {}, "NextRun");
    ASSERT_EQ(ObjectPooling::THIS.get(), next.hub);
    EXPECT_EQ(engine::CredentialStore::Read(LoginToken::kKey), "restored account");
    // The marker must go once its login is stored, or uploads would stay blocked.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CloudRestore::kPendingKey));
    EXPECT_EQ(next.hub->UserEmpty.golds, 999.0f) << "the restored records are the ones loaded";
}

}  // namespace
}  // namespace accounttest
