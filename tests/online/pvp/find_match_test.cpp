#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/UiDriver.h"
#include "online/identity/PlayerBadge.h"
#include "tests/online/pvp/PvpHomeFixture.h"
#include "tests/support/gameserver/StandInGameServer.h"

namespace {

using pvptest::PvpHomeTest;

class FindMatchTest : public PvpHomeTest {
protected:
    enginetest::StandInGameServer server;

    void SetUp() override {
        // Set before the base class opens the home scene, so no request can go out to another
        // address.
        server.PointGameSettings();
        PvpHomeTest::SetUp();
    }

    // The mode selection's PVP entry opens the leaderboard, whose button leads on.
    void OpenFindMatch() {
        modes()->SelectPvPPanel();
        ASSERT_TRUE(engine::UiDriver::Click("Ranking/BtnFindMatch"));
    }
    // The player's account, logged in on this device.
    void LogIn() { StoreToken(server.SignUp("me", "secret-pass", 4, 5)); }
    // Another account holding points.
    void Rival(const std::string& name, int location, int avatar, int score) {
        const std::string token = server.SignUp(name, "rival-pass", location, avatar);
        const auto reply =
            server.Post("/score/add", R"({"token":")" + token + R"(","score":)" + std::to_string(score) + "}");
        // A failure here ends only this helper, not the test that called it.
        ASSERT_EQ(reply.status, 200) << reply.body;
    }
    // Fake opponents are known only by name, so a rival in these tests must not share a name with
    // the hub's list.
    bool IsFake(const std::string& name) const {
        return std::any_of(hub->objectData.begin(), hub->objectData.end(),
                           [&name](const DataFake& fake) { return fake.Name == name; });
    }
};

TEST_F(FindMatchTest, TheServersPlayerIsTheOpponentAndTheLobbyOpensAfterTheReveal) {
    LogIn();
    Rival("rival_one", 7, 3, 987654);
    OpenFindMatch();
    ASSERT_TRUE(hometest::Shown(findMatch));
    EXPECT_EQ(findMatch->txtPlayerName->text, "me");
    // Flags are numbered one above the country: the player's country 4 shows "Flag/5", the rival's
    // 7 shows "Flag/8".
    EXPECT_EQ(findMatch->imgFlagPlayer->sprite, "Flag/5");
    EXPECT_EQ(findMatch->imgAvatarPlayer->sprite, hub->sprCharacterUnlocks[5]);
    EXPECT_TRUE(ObjectShown(findMatch->objLoading));

    ASSERT_TRUE(StepUntilFound());
    EXPECT_EQ(hub->dataPVPNpc.userName, "rival_one");
    EXPECT_EQ(hub->dataPVPNpc.locationCountry, 7);
    EXPECT_EQ(hub->dataPVPNpc.LPoint, 987654);
    EXPECT_EQ(findMatch->txtNpcName->text, "rival_one");
    EXPECT_EQ(findMatch->imgFlagNpc->sprite, "Flag/8");
    EXPECT_EQ(findMatch->imgAvatarNpc->sprite, hub->sprCharacterUnlocks[3]);
    EXPECT_FALSE(ObjectShown(findMatch->objLoading));
    EXPECT_FALSE(LobbyOpened());

    // The opponent stays on view for about two seconds: the lobby is still closed at 1.9 and open
    // by 2.1.
    harness.StepSeconds(1.9);
    EXPECT_FALSE(LobbyOpened());
    harness.StepSeconds(0.2);
    EXPECT_TRUE(LobbyOpened());
    EXPECT_EQ(lobby->txtNpcName_Real->text, "rival_one");
    EXPECT_EQ(lobby->paramNpcScore->GetParameterValue("value"), "987654");
    EXPECT_EQ(lobby->imgFlagNPC->sprite, "Flag/8");
}

TEST_F(FindMatchTest, AnAvatarOrCountryOutsideTheListsShowsTheFallbackAndNoFlag) {
    LogIn();
    // Countries count from 0, so kCountries itself is the first value outside the list.
    Rival("rival_far", PlayerBadge::kCountries, 100000, 50);
    OpenFindMatch();
    ASSERT_TRUE(StepUntilFound());
    EXPECT_EQ(hub->dataPVPNpc.userName, "rival_far");
    EXPECT_EQ(findMatch->imgFlagNpc->sprite, "");
    EXPECT_EQ(findMatch->imgAvatarNpc->sprite, PlayerBadge::AvatarSprite(PlayerBadge::kFallbackAvatar));
    EXPECT_FALSE(findMatch->imgAvatarNpc->sprite.empty());
}

TEST_F(FindMatchTest, AFailedRequestTakesAFakeOpponentWithPointsNearThePlayers) {
    struct Case {
        const char* name;
        bool loggedIn;
        bool serverUp;
        int64_t points;
        int64_t lowest;
        int64_t highest;
    };
    const Case cases[] = {
        {"no other account", true, true, 100, 0, 300},
        {"no token", false, true, 1000, 800, 1200},
        {"no connection", true, false, 1000, 800, 1200},
    };
    LogIn();
    // Kept so that the case without a login can be undone. The stopped server is not started
    // again, so that case has to come last.
    const std::string token = engine::CredentialStore::Read("SavedDataNew").value_or("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.loggedIn) engine::CredentialStore::Delete("SavedDataNew");
        if (!c.serverUp) server.Stop();
        hub->dataPVP.LPoint = c.points;
        // Cleared so that an opponent left from the case before cannot satisfy the checks.
        hub->dataPVPNpc = DataPVPOnline{};
        // Each starts at the opposite end of the range, so the first draw sets both. If all eight
        // draws gave the same points, least would equal most and the last check would fail.
        int64_t least = c.highest, most = c.lowest;
        for (int draw = 0; draw < 8; ++draw) {
            findMatch->OpenPanel(ClassStack::kPage, true);
            ASSERT_TRUE(StepUntilFound());
            const DataPVPOnline& npc = hub->dataPVPNpc;
            ASSERT_TRUE(npc.userName.has_value());
            EXPECT_TRUE(IsFake(*npc.userName)) << *npc.userName;
            EXPECT_EQ(findMatch->txtNpcName->text, *npc.userName);
            // Points lie within 200 of the player's and never below zero: 1000 gives 800 to 1200,
            // while 100 gives 0 to 300.
            EXPECT_GE(npc.LPoint, c.lowest);
            EXPECT_LE(npc.LPoint, c.highest);
            least = std::min(least, npc.LPoint);
            most = std::max(most, npc.LPoint);
            EXPECT_EQ(findMatch->imgFlagNpc->sprite, PlayerBadge::FlagSprite(npc.locationCountry));
            EXPECT_FALSE(findMatch->imgAvatarNpc->sprite.empty());
            // The hub's first avatar is not given to a fake opponent.
            EXPECT_NE(findMatch->imgAvatarNpc->sprite, hub->sprCharacterUnlocks[0]);
        }
        EXPECT_LT(least, most) << "the points are drawn";
        if (!c.loggedIn) StoreToken(token);
    }
}

TEST_F(FindMatchTest, OpeningAgainDropsTheEarlierSearch) {
    LogIn();
    OpenFindMatch();
    findMatch->OpenPanel(ClassStack::kPage, true);
    ASSERT_TRUE(StepUntilFound());
    // About twice the two-second reveal, so a surviving first search would have had time to open
    // the lobby again and play the clip twice.
    harness.StepSeconds(4.1);
    EXPECT_TRUE(LobbyOpened());
    EXPECT_EQ(Played("pvpStart"), 1u) << "one search opens the lobby once";
}

}  // namespace
