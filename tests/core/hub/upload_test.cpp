#include <nlohmann/json.hpp>

#include <map>
#include <thread>

#include "engine/core/Time.h"
#include "tests/core/hub/HubFixture.h"

namespace hubtest {
namespace {

class UploadTest : public HubTest {
protected:
    ObjectPooling* hub = nullptr;

    void SetUp() override {
        hub = StartHub();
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
    void StepPast(int64_t micros) {
        const int64_t target = engine::Time::scaledMicros() + micros;
        while (engine::Time::scaledMicros() <= target) harness.Step();
    }
};

TEST_F(UploadTest, NothingThrottledInTheRunsFirstThreeSecondsButPvpGoesOut) {
    harness.StepSeconds(2.0);
    SaveEveryCopiedRecord();
    hub->SavePVPData();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/update/PVPData", "/update/PVPData"}));
}

TEST_F(UploadTest, EachRecordAtMostOncePerThreeSecondsOfGameTime) {
    StepPast(3'000'000);
    hub->SaveUserEmpty();
    const int64_t sentAt = engine::Time::scaledMicros();
    hub->SaveUserEmpty();
    hub->SaveStoryData();
    EXPECT_EQ(Count("/update/UserEmpty"), 1u);
    EXPECT_EQ(Count("/update/StoryData"), 1u);

    while (engine::Time::scaledMicros() - sentAt < 3'000'000) harness.Step();
    ASSERT_EQ(engine::Time::scaledMicros() - sentAt, 3'000'000);
    hub->SaveUserEmpty();
    EXPECT_EQ(Count("/update/UserEmpty"), 1u) << "exactly 3.0 s is not more than 3.0 s";
    harness.Step();
    hub->SaveUserEmpty();
    EXPECT_EQ(Count("/update/UserEmpty"), 2u);
}

TEST_F(UploadTest, GameTimeStandsStillAtTimeScaleZero) {
    StepPast(3'000'000);
    hub->SaveUserEmpty();
    engine::Time::SetTimeScale(0);
    harness.StepSeconds(10.0);
    hub->SaveUserEmpty();
    EXPECT_EQ(Count("/update/UserEmpty"), 1u);
    engine::Time::SetTimeScale(1);
    StepPast(3'000'000);
    hub->SaveUserEmpty();
    EXPECT_EQ(Count("/update/UserEmpty"), 2u);
}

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
    onUpload = [&](const Upload&) { storedAtHandOver = Stored(currentKey); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        currentKey = c.key;
        const size_t before = uploads.size();
        c.save(*hub);
        ASSERT_EQ(uploads.size(), before + 1);
        const auto& upload = uploads.back();
        EXPECT_EQ(upload.path, c.path);
        const auto body = nlohmann::ordered_json::parse(upload.body);
        ASSERT_EQ(body.size(), 2u);
        EXPECT_EQ(body.begin().key(), "token");
        EXPECT_EQ(body["token"], "tok-1");
        ASSERT_TRUE(body.contains(c.field));
        EXPECT_EQ(body[c.field].get<std::string>(), Stored(c.key));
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
    EXPECT_EQ(Stored("UserEmpty"), engine::Json::Write(hub->UserEmpty));
}

TEST_F(UploadTest, UploadAllSendsEveryRecordHalfASecondApart) {
    StepPast(3'500'000);
    std::vector<int64_t> times;
    onUpload = [&](const Upload&) { times.push_back(engine::Time::scaledMicros()); };
    hub->SaveNewDataToCloud();
    harness.StepSeconds(4.0);

    EXPECT_EQ(Paths(), (std::vector<std::string>{"/update/PVPData", "/score/add", "/update/UserEmpty",
                                                 "/update/CollectionData", "/update/StoryData", "/update/CustomData",
                                                 "/update/IapData", "/update/MissionStory"}));
    ASSERT_EQ(times.size(), 8u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 500'000, 17'000) << i;
    EXPECT_EQ(uploads[1].body, R"({"token":"tok-1","score":1000})");
}

// The uploads reach a real server, and what became of each is logged, never the body.
TEST_F(UploadTest, TheServerGetsTheBodiesAndEachOutcomeIsLogged) {
    nettest::LoopbackServer server;
    server.SetReply("/update/PVPData", 200, "{}");
    server.SetReply("/score/add", 500, "");
    server.SetReply("/update/avatar", 200, "");
    engine::Settings::Set("gameServerPort", server.Port());
    enginetest::LogCapture log;
    engine::Log::SetDiagnosticsEnabled(true);  // the hub switches them off; the outcomes are diagnostics
    hub->dataPVP.LPoint = 4'294'967'303LL;
    hub->SavePVPData();
    hub->SaveScoreToServer();
    hub->UpdateAvatar(12);
    ASSERT_TRUE(harness.StepUntil(
        [&] {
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
    pvp["PVPData"] = Stored("PVPData");
    EXPECT_EQ(received["/update/PVPData"], pvp.dump());
    EXPECT_EQ(received["/score/add"], R"({"token":"tok-1","score":7})");
    EXPECT_EQ(received["/update/avatar"], R"({"token":"tok-1","avatar":"12"})");
    EXPECT_FALSE(log.Contains(R"("PVPData")")) << log.All();
}

TEST_F(UploadTest, TheScoreAndTheAvatarNeedTheLogin) {
    engine::CredentialStore::DeleteAll();
    enginetest::LogCapture log;
    hub->SaveScoreToServer();
    hub->UpdateAvatar(12);
    harness.Step(3);
    EXPECT_TRUE(uploads.empty());
    EXPECT_TRUE(log.Contains("error: Error save data: /score/add: not sent: it needs the login token")) << log.All();
    EXPECT_TRUE(log.Contains("error: Error save data: /update/avatar: not sent: it needs the login token"))
        << log.All();
}

}  // namespace
}  // namespace hubtest
