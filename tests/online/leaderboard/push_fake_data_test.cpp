#include <gtest/gtest.h>

#include <string>

#include "core/hub/LoginToken.h"
#include "devtools/PushFakeData.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/net/WebClient.h"
#include "engine/settings/Settings.h"
#include "engine/storage/CredentialStore.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/gameserver/StandInGameServer.h"

namespace {

class PushFakeDataTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    enginetest::StandInGameServer server;
    PushFakeData* tool = nullptr;

    PushFakeDataTest() {
        engine::CredentialStore::UseMemory();
        server.PointGameSettings();
        engine::WebClient::SetFixedDeliveryFrames(2);
        engine::Settings::Set("fakeDataPassword", "48213790");
        tool = engine::GameObject::Create("PushFakeData")->AddComponent<PushFakeData>();
        harness.Step();
    }

    // Asks the server directly for its first page, past the tool, so it shows what was really
    // stored.
    nlohmann::ordered_json TopPage() const { return server.Post("/score/top", R"({"page":0})").json["list_score"]; }
};

TEST_F(PushFakeDataTest, SignsEveryPlayerUpThenPostsEveryScoreWithItsOwnToken) {
    engine::CredentialStore::Write(LoginToken::kKey, "the-devices-own");
    ASSERT_EQ(tool->objectData.size(), 5u);
    enginetest::LogCapture log;
    tool->PushData();
    // The five sign-ups run one after another; each gets the 2 frames of delivery plus one more,
    // 15 in all.
    harness.Step(5 * 3);
    EXPECT_TRUE(log.Contains("Create Success Data"));
    ASSERT_EQ(tool->listTokenId.size(), 5u);
    // The generated players' tokens must stay in the tool's list and not replace the login stored
    // on the device.
    EXPECT_EQ(LoginToken::Read(), "the-devices-own") << "the device's login was touched";

    tool->SaveScoreToServer();
    harness.Step(5 * 3);
    EXPECT_TRUE(log.Contains("Success upload score"));
    // The index ends one past the last player, 5 for entries 0 to 4.
    EXPECT_EQ(tool->indexPushScore, 5);

    const auto rows = TopPage();
    ASSERT_EQ(rows.size(), 5u);
    // Brackwood's 4294967396 points travel cut to their low 32 bits: 100.
    const std::pair<const char*, int> expected[] = {
        {"Quillfen", 1840}, {"Morrowick", 1525}, {"Tansy_Vale", 990}, {"Ostrel", 310}, {"Brackwood", 100}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["username"], expected[i].first);
        EXPECT_EQ(rows[i]["score"], expected[i].second);
    }
    // Generated players log in with the set password, and their address is at the set domain.
    const auto login = server.Post("/user/login", R"({"username":"Ostrel","password":"48213790"})");
    EXPECT_EQ(login.json.value("success", false), true) << login.body;
    const auto reset = server.Post("/user/sendemailforgout", R"({"email":"ostrel@example.com"})");
    // The default makes a reply without any code fail the check too.
    EXPECT_NE(reset.json.value("code", 1004), 1004) << reset.body;
}

TEST_F(PushFakeDataTest, WithoutAnEightDigitPasswordNothingIsSent) {
    // No password, one digit too few, and the right length without digits: length and content are
    // both checked.
    for (const char* password : {"", "1234567", "abcdefgh"}) {
        SCOPED_TRACE(password);
        engine::Settings::Set("fakeDataPassword", password);
        enginetest::LogCapture log;
        tool->PushData();
        harness.Step(3);
        EXPECT_TRUE(log.Contains("fakeDataPassword"));
        EXPECT_TRUE(tool->listTokenId.empty());
    }
    EXPECT_TRUE(TopPage().empty());
}

}  // namespace
