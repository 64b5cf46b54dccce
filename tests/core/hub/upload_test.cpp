/*
 * Checks how saves reach the server. PVPData goes out at every save; the other copied records each
 * have a throttle that lets an upload follow the last only after more than 3.0 s of scaled game
 * time. A save inside that window waits and is sent once, with the newest text and the token of
 * that moment. The tests step the harness and read the uploads list, or hook onUpload to see the
 * state at hand-over. The first window counts from the start of the run, so a test wanting an
 * immediate upload first steps past it.
 */
#include <nlohmann/json.hpp>

#include <map>
#include <thread>

#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "online/cloud/CloudRestore.h"
#include "tests/core/hub/HubFixture.h"

namespace hubtest {
namespace {

class UploadTest : public HubTest {
protected:
    ObjectPooling* hub = nullptr;

    void SetUp() override {
        hub = StartHub();
        // Comes after StartHub, whose first run deletes a stored token; without one the saves
        // would upload nothing.
        LogIn();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& upload : uploads) paths.push_back(upload.path);
        return paths;
    }
    size_t Count(const std::string& path) const {
        size_t n = 0;
        for (const auto& upload : uploads) n += upload.path == path ? 1 : 0;
        return n;
    }
    // One save of each of the seven records that are copied to the server.
    void SaveEveryCopiedRecord() {
        hub->SaveUserEmpty();
        hub->SaveStoryData();
        hub->SaveCollectionData();
        hub->SaveCustomData();
        hub->SaveIapData();
        hub->SaveMissionStory();
        hub->SavePVPData();
    }
    // Stops at the first frame strictly beyond the span, as the throttle asks for more than its
    // limit, not for equality. It counts scaled time, so at time scale 0 it would not return.
    void StepPast(int64_t micros) {
        const int64_t target = engine::Time::scaledMicros() + micros;
        while (engine::Time::scaledMicros() <= target) harness.Step();
    }
};

// The record text an upload carries.
std::string Carried(const std::string& body, const std::string& field) {
    // The record is a string inside the body, JSON within JSON, so reaching one of its fields
    // takes a second parse.
    return nlohmann::ordered_json::parse(body)[field].get<std::string>();
}

float GoldsOf(const std::string& userEmptyText) { return nlohmann::json::parse(userEmptyText)["golds"].get<float>(); }

// A sixtieth of a second is 16,666.7 microseconds, rounded up here so that a whole frame fits in.
constexpr int64_t kFrameMicros = 16'667;

TEST_F(UploadTest, SavesOfTheRunsFirstThreeSecondsWaitAndGoOutOnceJustAfterThem) {
    harness.StepSeconds(2.0);
    std::map<std::string, std::vector<int64_t>> handedOverAt;
    onUpload = [&](const Upload& upload) { handedOverAt[upload.path].push_back(engine::Time::scaledMicros()); };
    SaveEveryCopiedRecord();
    hub->UserEmpty.golds = 77;
    hub->SaveUserEmpty();
    hub->SavePVPData();
    // PVPData has no throttle: the save in SaveEveryCopiedRecord and the one after it both go at
    // once, while the other six records wait.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/update/PVPData", "/update/PVPData"}));

    harness.StepSeconds(3.0);
    for (const char* path : {"/update/UserEmpty", "/update/StoryData", "/update/CollectionData", "/update/CustomData",
                             "/update/IapData", "/update/MissionStory"}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(handedOverAt[path].size(), 1u);
        const int64_t at = handedOverAt[path][0];
        EXPECT_GT(at, 3'000'000);
        EXPECT_LE(at, 3'000'000 + kFrameMicros) << "at the first frame past 3.0 s";
    }
    for (const auto& upload : uploads) {
        if (upload.path == "/update/UserEmpty") {
            EXPECT_EQ(GoldsOf(Carried(upload.body, "UserEmpty")), 77);
        }
    }
}

TEST_F(UploadTest, ASkippedSaveGoesOutOnceAtTheFirstAllowedFrameWithTheNewestText) {
    // Opens the throttle, so the next save uploads at once and sentAt is the time its window
    // counts from.
    StepPast(3'000'000);
    hub->UserEmpty.golds = 11;
    hub->SaveUserEmpty();
    const int64_t sentAt = engine::Time::scaledMicros();
    hub->UserEmpty.golds = 22;
    hub->SaveUserEmpty();
    hub->SaveStoryData();
    // 22 is waiting by now, and 33 has to take its place.
    hub->UserEmpty.golds = 33;
    hub->SaveUserEmpty();
    EXPECT_EQ(Count("/update/UserEmpty"), 1u);
    EXPECT_EQ(Count("/update/StoryData"), 1u) << "each record has a throttle of its own";

    while (engine::Time::scaledMicros() - sentAt < 3'000'000) harness.Step();
    // The frames must land on 3.0 s exactly to test the border, so this check is fatal: the next
    // one would mean nothing if they missed it.
    ASSERT_EQ(engine::Time::scaledMicros() - sentAt, 3'000'000);
    EXPECT_EQ(Count("/update/UserEmpty"), 1u) << "exactly 3.0 s is not more than 3.0 s";
    harness.Step();
    ASSERT_EQ(Count("/update/UserEmpty"), 2u);
    EXPECT_EQ(GoldsOf(Carried(uploads.back().body, "UserEmpty")), 33);
    EXPECT_EQ(Carried(uploads.back().body, "UserEmpty"), Stored("UserEmpty"));

    // Longer than the window, so a text that was sent but still listed as waiting would go out
    // again here. It also leaves the next save free to upload at once.
    harness.StepSeconds(4.0);
    EXPECT_EQ(Count("/update/UserEmpty"), 2u) << "sent once";
    EXPECT_EQ(Count("/update/StoryData"), 1u) << "nothing waited for the story";
    hub->SaveUserEmpty();
    EXPECT_EQ(Count("/update/UserEmpty"), 3u) << "the throttle counts from the upload that waited";
}

TEST_F(UploadTest, GameTimeStandsStillAtTimeScaleZero) {
    StepPast(3'000'000);
    hub->SaveUserEmpty();
    engine::Time::SetTimeScale(0);
    // Ten seconds of frames pass, but scaled time stays at the moment of the first upload. The
    // save after them is still inside the window, which has its full 3.0 s left to run when the
    // scale returns to 1.
    harness.StepSeconds(10.0);
    hub->UserEmpty.golds = 44;
    hub->SaveUserEmpty();
    harness.StepSeconds(10.0);
    EXPECT_EQ(Count("/update/UserEmpty"), 1u);
    engine::Time::SetTimeScale(1);
    StepPast(3'000'000);
    ASSERT_EQ(Count("/update/UserEmpty"), 2u) << "the skipped save went out without another";
    EXPECT_EQ(GoldsOf(Carried(uploads.back().body, "UserEmpty")), 44);
}

TEST_F(UploadTest, AWaitingUploadTakesTheTokenStoredWhenItGoesOut) {
    StepPast(3'000'000);
    hub->SaveCustomData();
    // The first save goes out at once with tok-1 and closes the window, so this second one waits.
    hub->SaveCustomData();
    // As upload-all stores the token of the account just logged into.
    engine::CredentialStore::Write("SavedDataNew", "tok-2");
    StepPast(3'000'000);
    ASSERT_EQ(Count("/update/CustomData"), 2u);
    EXPECT_EQ(nlohmann::ordered_json::parse(uploads.back().body)["token"], "tok-2");
}

TEST_F(UploadTest, AWaitingUploadIsDroppedByAFrameWithoutLoginOrWithARestoresMarker) {
    struct Case {
        const char* name;
        void (*end)();
        void (*resume)();
    };
    // end takes away the permission to upload and resume gives it back. The second round needs a
    // login and no marker, so resume also clears up for it.
    const Case cases[] = {
        {"a restore's marker", [] { engine::PlayerPrefs::SetString(CloudRestore::kPendingKey, "tok-9"); },
         [] { engine::PlayerPrefs::DeleteKey(CloudRestore::kPendingKey); }},
        {"no login", [] { engine::CredentialStore::Delete("SavedDataNew"); }, [] { LogIn(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uploads.clear();
        StepPast(3'000'000);
        hub->SaveIapData();
        hub->SaveIapData();
        c.end();
        StepPast(3'000'000);
        EXPECT_EQ(Count("/update/IapData"), 1u);
        c.resume();
        // Had the upload only been held back, it would go out in this stretch, when nothing stands
        // in its way any more.
        StepPast(3'000'000);
        EXPECT_EQ(Count("/update/IapData"), 1u) << "dropped, not held back";
    }
}

// The notice of upload-all waits for a record of it that the throttle held back.
TEST_F(UploadTest, UploadAllIsDoneOnlyOnceItsWaitingUploadsHaveGone) {
    engine::WebClient::SetFixedDeliveryFrames(2);  // each failure answered two frames after its request
    StepPast(3'500'000);
    bool done = false;
    // Starts as true so that the test fails if no upload comes. Each upload overwrites it, so the
    // value seen at the last one remains.
    bool doneAtTheLastHandOver = true;
    onUpload = [&](const Upload&) { doneAtTheLastHandOver = done; };
    hub->SaveNewDataToCloud([&] { done = true; });
    harness.StepSeconds(1.0);
    // Upload-all reaches the missions, its eighth request, 7 x 0.5 = 3.5 s after it begins. The
    // save here at 1.0 s goes out itself and closes the window until 4.0 s, so the one at 3.5 s
    // has to wait.
    hub->listMissionStory[0] = MissionStoryMap({1, 0, 1});
    hub->SaveMissionStory();  // 2.5 s before upload-all's own save of it
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 600));
    ASSERT_EQ(Count("/update/MissionStory"), 2u);
    EXPECT_EQ(uploads.back().path, "/update/MissionStory");
    EXPECT_FALSE(doneAtTheLastHandOver);
    EXPECT_EQ(Carried(uploads.back().body, "MissionStory"), Stored("MissionStoryData"));
}

// key is the record's name in the store and field its name in the body; they can differ, as
// IapSave and IapData do. uploadFirst means that the hand-over comes before the store is written.
struct OrderCase {
    const char* name;
    void (*save)(ObjectPooling&);
    const char* key;
    const char* field;
    const char* path;
    bool uploadFirst;
};

TEST_F(UploadTest, BodiesCarryTheStoredTextAndOnlyCollectionAndCustomGoBeforeTheStore) {
    const OrderCase cases[] = {
        {"story", [](ObjectPooling& h) { h.SaveStoryData(); }, "StoryData", "StoryData", "/update/StoryData", false},
        {"missions", [](ObjectPooling& h) { h.SaveMissionStory(); }, "MissionStoryData", "MissionStory",
         "/update/MissionStory", false},
        {"collection", [](ObjectPooling& h) { h.SaveCollectionData(); }, "Collection", "CollectionData",
         "/update/CollectionData", true},
        {"custom", [](ObjectPooling& h) { h.SaveCustomData(); }, "CustomData", "CustomData", "/update/CustomData",
         true},
        {"player", [](ObjectPooling& h) { h.SaveUserEmpty(); }, "UserEmpty", "UserEmpty", "/update/UserEmpty", false},
        {"pvp", [](ObjectPooling& h) { h.SavePVPData(); }, "PVPData", "PVPData", "/update/PVPData", false},
        {"catalogue", [](ObjectPooling& h) { h.SaveIapData(); }, "IapSave", "IapData", "/update/IapData", false},
    };
    StepPast(3'000'000);
    // Every record changes, so the text stored before the save differs from the one sent.
    hub->storyData.maxIndexOpen = 9;
    hub->listMissionStory[0] = MissionStoryMap({1, 1, 0});
    hub->listElementDataCharacter[3].numberWatchedAds = 2;
    hub->listElementDataCustom[0].valueUnlock = 5;
    hub->UserEmpty.golds = 1;
    hub->dataPVP.avatar = 3;
    hub->iapData.listIapElement[1].isBought = true;

    std::string storedAtHandOver;
    std::string currentKey;
    // Reads the store in the middle of a save: the new text there means the store was written
    // first, the old text means the upload came first.
    onUpload = [&](const Upload&) { storedAtHandOver = Stored(currentKey); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        currentKey = c.key;
        const size_t before = uploads.size();
        c.save(*hub);
        ASSERT_EQ(uploads.size(), before + 1);
        const auto& upload = uploads.back();
        EXPECT_EQ(upload.path, c.path);
        // ordered_json keeps the members in the order they were sent. The plain json type sorts
        // them by name and could not show that the token comes first.
        const auto body = nlohmann::ordered_json::parse(upload.body);
        ASSERT_EQ(body.size(), 2u);
        EXPECT_EQ(body.begin().key(), "token");
        EXPECT_EQ(body["token"], "tok-1");
        ASSERT_TRUE(body.contains(c.field));
        EXPECT_EQ(body[c.field].get<std::string>(), Stored(c.key));
        // For the collection the old text is still stored at hand-over, so both sides are false;
        // for the story the new text is already there and both are true.
        EXPECT_EQ(storedAtHandOver == Stored(c.key), !c.uploadFirst);
    }
}

TEST_F(UploadTest, LoggedOutNothingIsSent) {
    engine::CredentialStore::DeleteAll();
    StepPast(4'000'000);
    SaveEveryCopiedRecord();
    hub->SaveNewDataToCloud();
    harness.StepSeconds(5.0);
    EXPECT_TRUE(uploads.empty());
    // Only the upload needs the login; the local save is made all the same.
    EXPECT_EQ(Stored("UserEmpty"), engine::Json::Write(hub->UserEmpty));
}

TEST_F(UploadTest, UploadAllSendsEveryRecordHalfASecondApart) {
    // More than 3.0 s, so the throttle holds no record back and the spacing seen is upload-all's
    // own.
    StepPast(3'500'000);
    std::vector<int64_t> times;
    onUpload = [&](const Upload&) { times.push_back(engine::Time::scaledMicros()); };
    hub->SaveNewDataToCloud();
    harness.StepSeconds(4.0);

    EXPECT_EQ(Paths(), (std::vector<std::string>{"/update/PVPData", "/score/add", "/update/UserEmpty",
                                                 "/update/CollectionData", "/update/StoryData", "/update/CustomData",
                                                 "/update/IapData", "/update/MissionStory"}));
    ASSERT_EQ(times.size(), 8u);
    // 17,000 is just over one frame, which is as far as a send can slip, since it can only fall on
    // a frame.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 500'000, 17'000) << i;
    EXPECT_EQ(uploads[1].body, R"({"token":"tok-1","score":1000})");
}

// The uploads reach a real server, and what became of each is logged, never the body.
TEST_F(UploadTest, TheServerGetsTheBodiesAndEachOutcomeIsLogged) {
    nettest::LoopbackServer server;
    server.SetReply("/update/PVPData", 200, "{}");
    server.SetReply("/score/add", 500, "");
    server.SetReply("/update/avatar", 200, "");
    // Points the requests at the test's own server, so it has to come before the first save.
    engine::Settings::Set("gameServerPort", server.Port());
    enginetest::LogCapture log;
    engine::Log::SetDiagnosticsEnabled(true);  // the hub switches them off; the outcomes are diagnostics
    // This is 2^32 + 7. The score expected below is 7, so the score sent keeps the low 32 bits of
    // the points.
    hub->dataPVP.LPoint = 4'294'967'303LL;
    hub->SavePVPData();
    hub->SaveScoreToServer();
    hub->UpdateAvatar(12);
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // The replies come over a real socket, so each check first lets other threads run. The
            // limit below counts frames, not seconds.
            std::this_thread::yield();
            return log.Contains("Saved data: /update/PVPData") && log.Contains("Error save data: /score/add") &&
                   log.Contains("Saved data: /update/avatar");
        },
        1'000'000))
        << log.All();
    EXPECT_TRUE(log.Contains("info: Saved data: /update/PVPData")) << log.All();
    EXPECT_TRUE(log.Contains("error: Error save data: /score/add: HTTP 500")) << log.All();

    std::map<std::string, std::string> received;
    for (const auto& request : server.Received()) received[request.path] = request.body;
    nlohmann::ordered_json pvp;
    pvp["token"] = "tok-1";
    // The stored text goes in as a string, so dump escapes it as the upload has to, and the two
    // bodies can be compared byte for byte.
    pvp["PVPData"] = Stored("PVPData");
    EXPECT_EQ(received["/update/PVPData"], pvp.dump());
    EXPECT_EQ(received["/score/add"], R"({"token":"tok-1","score":7})");
    // The avatar passed as the number 12 is sent as a string.
    EXPECT_EQ(received["/update/avatar"], R"({"token":"tok-1","avatar":"12"})");
    // The name in quotes could come only from the body, as the logged path has it without them.
    EXPECT_FALSE(log.Contains(R"("PVPData")")) << log.All();
}

TEST_F(UploadTest, TheScoreAndTheAvatarNeedTheLogin) {
    engine::CredentialStore::DeleteAll();
    enginetest::LogCapture log;
    hub->SaveScoreToServer();
    hub->UpdateAvatar(12);
    // Gives a request that was merely delayed a few frames to show up before the list is checked.
    harness.Step(3);
    EXPECT_TRUE(uploads.empty());
    EXPECT_TRUE(log.Contains("error: Error save data: /score/add: not sent: it needs the login token")) << log.All();
    EXPECT_TRUE(log.Contains("error: Error save data: /update/avatar: not sent: it needs the login token"))
        << log.All();
}

}  // namespace
}  // namespace hubtest
