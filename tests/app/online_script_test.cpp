#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/Runner.h"
#include "core/hub/HubAsset.h"
#include "core/records/VersusReward.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/PrefsFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/gameserver/StandInGameServer.h"

namespace {

constexpr const char* kClock = "2026-03-14T10:00:00";
constexpr const char* kPlayer = "Ashfall Kestrel";
constexpr const char* kPassword = "ember-lantern-42";  // as pvp.play types them
constexpr const char* kRival = "Rival Thorn";
// More than the 19 points a first win can bring, so the rival stays ahead of the player
// throughout.
constexpr int kRivalPoints = 40;
// A zero-based index into the reward list, read from the game's data so that the expected prizes
// follow any change there.
constexpr int kPvpRewardRow = 2;
constexpr uint32_t kSeed = 6;  // a seed whose fight the player wins

// The profile's settings point the game at the server, as ./game play --server does
// through the environment; further settings join them.
void PointProfileAt(const enginetest::TempFolder& scratch, const enginetest::StandInGameServer& server,
                    nlohmann::json more = nlohmann::json::object()) {
    nlohmann::json settings = {{"gameServerBaseUrl", server.BaseUrl()}, {"gameServerPort", server.port()}};
    // Keys in the extra settings replace those of the same name and add the rest.
    settings.update(more);
    scratch.Write("profile/settings.json", settings.dump());
}

// Another player on the server, with points: the find-match screen's real opponent.
void AddRival(const enginetest::StandInGameServer& server) {
    // The score request is tied to an account by its token, so the sign-up has to come first.
    const std::string token = server.SignUp(kRival, "thorn-password-1", 12, 4);
    const nlohmann::json score = {{"token", token}, {"score", kRivalPoints}};
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(server.Post("/score/add", score.dump()).status, 200);
}

RunnerOptions PvpOptions(const enginetest::TempFolder& scratch, const std::string& script) {
    // Shared by the preparing run and the real one, so both use the same clock, seed and reply
    // delay. The clock matters most: on a later day another login reward could be due and upset
    // the wallet comparison.
    RunnerOptions options = apptest::ScriptOptions(scratch, script);
    options.storyIndex = 36;  // the scripts' options line
    options.clock = kClock;
    options.replyFrames = 2;  // as ./game play --server runs them
    options.seed = kSeed;
    return options;
}

nlohmann::json Record(const std::map<std::string, std::string>& rows, const std::string& key) {
    const auto found = rows.find(key);
    // As a function with a return value this cannot use ASSERT, so a missing row is recorded as a
    // failure and null is returned.
    EXPECT_NE(found, rows.end()) << key;
    return found == rows.end() ? nlohmann::json{} : nlohmann::json::parse(found->second);
}

// The account's cloud copy as the server keeps it, read with a log-in as the game sends it.
nlohmann::ordered_json CloudCopy(const enginetest::StandInGameServer& server) {
    const nlohmann::json login = {{"username", kPlayer}, {"password", kPassword}};
    const auto reply = server.Post("/user/login", login.dump());
    // A reply without a "success" field counts as a failed log-in.
    EXPECT_EQ(reply.json.value("success", false), true) << reply.body;
    // Each entry holds a record as text, in the form the profile saves it, which lets the test
    // compare the two directly.
    return reply.json["user_info_game"];
}

// A fresh profile prepared past story level 35 on the home screen, the day's login reward
// claimed: the wallet before the PVP session.
nlohmann::ordered_json PreparedWallet(const enginetest::TempFolder& scratch) {
    // The clicks claim the daily reward and turn down the offer in the popup, so that neither can
    // add gold later, during the PVP session.
    scratch.Write("home.play",
                  "wait-scene HomeScene 120\nwait 1\nclick-if-shown DailyRewardPanel/Button_Claim\nwait 5\n"
                  "click-if-shown PopupReward/Nothanks\nwait 1\n");
    RunnerOptions home = PvpOptions(scratch, "pvp.play");
    // Replaces the script and the report name but keeps the profile, which the PVP run then
    // continues.
    home.script = scratch.File("home.play");
    home.report = scratch.File("home.json");
    EXPECT_EQ(RunHeadless(home), kRunCompleted);
    return apptest::ReadReport(scratch, "home.json")["wallet"];
}

TEST(PvpScriptTest, SignsUpUploadsReadsTheLeaderboardAndFightsARealPlayerForPointsAndATripledReward) {
    enginetest::TempFolder scratch;
    enginetest::StandInGameServer server;
    // Signed up before the game starts, so that the rival is there both for the leaderboard and
    // for the search for an opponent.
    AddRival(server);
    PointProfileAt(scratch, server);
    // Taken after the daily reward, so the gold difference at the end comes from the PVP session
    // alone.
    const auto before = PreparedWallet(scratch);
    RunnerOptions options = PvpOptions(scratch, "pvp.play");
    options.storyIndex.reset();  // prepared already
    ASSERT_EQ(RunHeadless(options), kRunCompleted);
    const auto report = apptest::ReadReport(scratch, "report.json");
    ASSERT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();

    const auto& account = report["account"];
    EXPECT_EQ(account["how"], "signed up") << account.dump();
    EXPECT_EQ(account["name"], kPlayer);
    // The sign-up's upload of all seven records and the score, and the fight's own.
    EXPECT_GE(account["uploads"]["sent"].get<int>(), 8) << account.dump();
    // Every upload must have had its answer by the end of the run; a request still open would
    // leave the two counts apart.
    EXPECT_EQ(account["uploads"]["answered"], account["uploads"]["sent"]);
    EXPECT_EQ(account["leaderboard"]["page"], 1);
    EXPECT_EQ(account["leaderboard"]["rows"], 2) << "the rival and the player";
    // The player still has 0 points at this moment against the rival's 40.
    EXPECT_EQ(account["leaderboard"]["rank"], 2) << "behind the rival's points";

    ASSERT_EQ(report["fights"].size(), 1u);
    const auto& fight = report["fights"][0];
    EXPECT_EQ(fight["mode"], "FakeAIReal");
    ASSERT_EQ(report["pvp"].size(), 1u) << report["pvp"].dump();
    const auto& pvp = report["pvp"][0];
    EXPECT_EQ(pvp["won"].get<bool>(), fight["winner"] == "player");
    EXPECT_EQ(pvp["opponent"]["name"], kRival);
    EXPECT_EQ(pvp["opponent"]["points"], kRivalPoints);
    EXPECT_TRUE(pvp["opponent"]["real"].get<bool>());
    EXPECT_EQ(pvp["points"]["before"], 0);
    const int after = pvp["points"]["after"].get<int>();
    const VersusReward rewards = HubAsset::Load<VersusReward>("data/VersusReward");
    const RewardMode& row = rewards.listReward.at(kPvpRewardRow);
    // The video triples the row's gold: a row of 100 would give 300. A loss gives 0, and the
    // wallet check below uses the same value for both outcomes.
    const int gold = pvp["won"].get<bool>() ? 3 * static_cast<int>(row.rewardGolds) : 0;
    if (pvp["won"].get<bool>()) {
        // The player starts from 0, so the total after one win is also the gain, which may be
        // anything from 15 to 19.
        EXPECT_GE(after, 15);
        EXPECT_LE(after, 19);
        EXPECT_EQ(pvp["gold"], gold);
        EXPECT_EQ(pvp["gems"], 3 * static_cast<int>(row.rewardGems));
        EXPECT_TRUE(pvp["tripled"].get<bool>());
        EXPECT_TRUE(pvp["claimed"].get<bool>());
    } else {
        EXPECT_EQ(after, 0) << "a loss costs no points";
    }
    // Exact equality: gold paid twice, or shown in the report but never credited, would fail here.
    EXPECT_EQ(report["wallet"]["gold"].get<int>() - before["gold"].get<int>(), gold);

    // The records, and the server's copy of them.
    const auto rows = enginetest::ReadPrefRows(options.profile + "/prefs.db");
    const auto record = Record(rows, "PVPData");
    EXPECT_EQ(record["LPoint"], after);
    EXPECT_EQ(record["totalNumFight"], 1);
    EXPECT_EQ(record["userName"], kPlayer);
    const auto cloud = CloudCopy(server);
    // The comparison is of the stored text, character for character, so the server must hold the
    // very latest save and not an earlier one with similar content.
    EXPECT_EQ(cloud["PVPData"], rows.at("PVPData")) << "the PVP record uploads on every save";
    EXPECT_EQ(cloud["UserEmpty"], rows.at("UserEmpty")) << "the claim's save";
    // These records are only required to be there as text. Their content is not compared, since
    // the copy may date from the sign-up.
    for (const char* key : {"StoryData", "CollectionData", "MissionStory", "IapData", "CustomData"}) {
        EXPECT_TRUE(cloud[key].is_string()) << key << " uploaded at the sign-up";
    }
    const auto top = server.Post("/score/top", R"({"page":0})").json["list_score"];
    bool listed = false;
    // Name and score must match in the same entry, so the new total has to be on the server under
    // the player's own account.
    for (const auto& entry : top) listed = listed || (entry["username"] == kPlayer && entry["score"] == after);
    EXPECT_TRUE(listed) << top.dump();
}

TEST(PvpScriptTest, TwoRunsWithOneSeedAndClockGiveTheSameReport) {
    std::optional<std::string> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Each run gets its own folder and server, so nothing saved by the first can help the
        // second. It also means that a value which differs between them, such as a path or a port,
        // would break the match if it got into the report.
        enginetest::TempFolder scratch;
        enginetest::StandInGameServer server;
        AddRival(server);
        PointProfileAt(scratch, server);
        // The story position stays set here, so preparing the profile is part of what has to
        // repeat.
        ASSERT_EQ(RunHeadless(PvpOptions(scratch, "pvp.play")), kRunCompleted);
        // Compared as text, which covers every field and also their order.
        const std::string report = apptest::ReadReport(scratch, "report.json").dump(1);
        if (!first) {
            first = report;
        } else {
            EXPECT_EQ(report, *first);
        }
    }
}

// Without a game server the script stops at its sign-up, and offline at its first online
// step, each saying why; neither waits out its time limit.
TEST(PvpScriptTest, WithoutAServerOrOfflineTheScriptFailsAtItsFirstOnlineStep) {
    struct Case {
        const char* name;
        bool online;
        const char* failure;
    };
    const Case cases[] = {
        {"no server listens", true, "the sign-up was refused"},
        {"no network", false, "offline: PVP needs the network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder scratch;
        int closedPort = 0;
        {
            // Starting a server and letting it go out of scope yields a port number that was just
            // free, so nothing is expected to answer there. The settings need that number after
            // the server has gone, hence the variable outside the block.
            enginetest::StandInGameServer gone;
            closedPort = gone.port();
        }
        scratch.Write("profile/settings.json", nlohmann::json{{"gameServerBaseUrl", "http://127.0.0.1"},
                                                              {"gameServerPort", closedPort},
                                                              {"online", c.online}}
                                                   .dump());
        RunnerOptions options = PvpOptions(scratch, "pvp.play");
        // Caps the run. The failure text checked below is what shows that the script stopped for
        // the expected reason and not by running out of time.
        options.maxSeconds = 300;
        EXPECT_EQ(RunHeadless(options), kRunFailed);
        const auto report = apptest::ReadReport(scratch, "report.json");
        EXPECT_NE(report["failure"].get<std::string>().find(c.failure), std::string::npos) << report["failure"];
        EXPECT_TRUE(report["fights"].empty());
        // The fight list is present but empty, while the PVP section is left out entirely when no
        // match was played.
        EXPECT_FALSE(report.contains("pvp"));
    }
}

TEST(PvpCustomScriptTest, TheTestSettingMakesTheOpponentAGeneratedCustomHero) {
    // Both runs use the same seed, so the setting alone must account for the different opponent.
    // The second run proves that the first did not get its custom hero by chance.
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced" : "drawn");
        enginetest::TempFolder scratch;
        enginetest::StandInGameServer server;
        // No rival is signed up on this server, so the opponent has to be one that the game makes
        // up itself.
        PointProfileAt(scratch, server, {{"pvpForceCustomOpponent", forced}});
        RunnerOptions options = PvpOptions(scratch, "pvp_custom.play");
        // The lobby's own draw for this seed is a roster fighter.
        ASSERT_EQ(RunHeadless(options), kRunCompleted);
        const auto report = apptest::ReadReport(scratch, "report.json");
        ASSERT_TRUE(report["completed"].get<bool>()) << report["failure"].dump();
        ASSERT_EQ(report["fights"].size(), 1u);
        const auto& fight = report["fights"][0];
        EXPECT_EQ(fight["mode"], "FakeAIReal");
        EXPECT_FALSE(fight["outcome"].is_null());
        const int npc = fight["npc"]["id"].get<int>();
        if (forced) {
            // The custom classes take the ids 189 to 198, both included; the roster fighter drawn
            // in the other run must be below 189.
            EXPECT_TRUE(npc >= 189 && npc <= 198) << npc << " is no custom class";
        } else {
            EXPECT_LT(npc, 189) << "this seed draws a roster fighter";
        }
        ASSERT_EQ(report["pvp"].size(), 1u);
        EXPECT_FALSE(report["pvp"][0]["opponent"]["real"].get<bool>()) << "no other player on the server";
    }
}

}  // namespace
