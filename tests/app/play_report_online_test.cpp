/*
 * Feeds the play report hand-built views of PVP results, the account and survival fights, and
 * checks what comes out as JSON and as printed lines. A test stands for successive frames by
 * calling an Observe method again with the same or a changed view, so the point under test is how
 * a repeated frame is told from news. Screens, matches and fighters are told apart by a shared
 * LifeBlock: a new block means a new object. Order counts for the account, whose stored name is
 * taken after a request that asks for one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/play/PlayReport.h"

namespace {

// The report's PVP, account and survival-round entries, fed the views the probes read.
class PlayReportOnlineTest : public ::testing::Test {
protected:
    // Declared before the report because the report's callback writes into it: members are
    // destroyed in reverse order, so the vector outlives its writer.
    std::vector<std::string> printed;
    PlayReport report{[this](const std::string& line) { printed.push_back(line); }};

    // Fixes all but the screen and the reward, so a test can show the same screen again with grown
    // totals. The claimed flag stays at its default until a test sets it.
    static PvpResultView Win(const Identity& screen, int gold, int gems) {
        PvpResultView view;
        view.screen = screen;
        view.won = true;
        view.opponent = "Rival Thorn";
        view.opponentPoints = 212;
        view.opponentReal = true;
        view.pointsBefore = 190;
        view.pointsAfter = 207;
        view.gold = gold;
        view.gems = gems;
        return view;
    }
    static AccountView Frame(int inFlight, bool stored = false, std::string name = "") {
        AccountView view;
        view.stored = stored;
        view.name = std::move(name);
        view.uploadsInFlight = inFlight;
        return view;
    }
};

// Five views of one screen make one entry and three printed lines. The repeats print nothing,
// which is how a screen that stays up for many frames is kept from being reported again.
TEST_F(PlayReportOnlineTest, APvpResultIsOneEntryWhoseRewardIsTripledByAVideoAndThenClaimed) {
    const auto screen = std::make_shared<engine::LifeBlock>();
    report.ObservePvp(std::nullopt);
    report.ObservePvp(Win(screen, 600, 6));
    report.ObservePvp(Win(screen, 600, 6));
    // 600 gold and 6 gems become 1800 and 18. The new totals replace the old ones in the entry
    // instead of being added to them.
    report.ObservePvp(Win(screen, 1800, 18));  // the video watched
    PvpResultView claimed = Win(screen, 1800, 18);
    claimed.claimed = true;
    report.ObservePvp(claimed);
    report.ObservePvp(claimed);
    // The next fight's screen: a loss, which pays nothing.
    PvpResultView lost;
    // The new block is what starts a second entry. The opponent's real flag is left at its
    // default, which prints as "fake".
    lost.screen = std::make_shared<engine::LifeBlock>();
    lost.opponent = "Hollow Fen";
    lost.opponentPoints = 95;
    lost.pointsBefore = lost.pointsAfter = 207;
    report.ObservePvp(lost);

    const auto json = report.ToJson();
    EXPECT_EQ(json["pvp"].dump(),
              R"([{"won":true,"opponent":{"name":"Rival Thorn","points":212,"real":true},)"
              R"("points":{"before":190,"after":207},"gold":1800,"gems":18,"tripled":true,"claimed":true},)"
              R"({"won":false,"opponent":{"name":"Hollow Fen","points":95,"real":false},)"
              R"("points":{"before":207,"after":207},"gold":0,"gems":0,"tripled":false,"claimed":false}])");
    EXPECT_THAT(printed, ::testing::ElementsAre(
                             "pvp against Rival Thorn (real, 212 points): won, points 190 to 207, 600 gold, 6 gems",
                             "pvp: tripled to 1800 gold, 18 gems", "pvp: claimed",
                             "pvp against Hollow Fen (fake, 95 points): lost, points 207 to 207"));
}

TEST_F(PlayReportOnlineTest, TheAccountIsTakenOnceItsTokenIsStoredAndItsUploadsCountTheirReplies) {
    report.ObserveAccount(Frame(0, true, "Earlier"));  // a login of an earlier session
    EXPECT_FALSE(report.account()) << "no account step, no entry";
    report.ServerRequest("/user/create");
    EXPECT_TRUE(report.accountAsked());
    // Nothing is stored yet, so the question asked by the request stays open and the next frame
    // can still answer it.
    report.ObserveAccount(Frame(0));  // the reply has not come
    report.ObserveAccount(Frame(0, true, "Ashfall Kestrel"));
    EXPECT_FALSE(report.accountAsked());
    // Seven requests go out but the sent count rises by 3: the avatar upload and the three reads
    // at the end stay out of it.
    for (const char* path : {"/update/PVPData", "/score/add", "/update/UserEmpty", "/update/avatar", "/user/getRank",
                             "/score/top", "/user/getPvpData"}) {
        report.ServerRequest(path);
    }
    report.ObserveAccount(Frame(3));
    ASSERT_TRUE(report.account());
    EXPECT_EQ(report.account()->uploadsSent, 3) << "the records' and the score's, not the avatar's";
    EXPECT_EQ(report.account()->uploadsAnswered, 0);
    // The answered count is what was sent less what is in flight: 3 - 3 = 0 before, 3 - 1 = 2
    // here, and 3 - 0 = 3 after the log-in.
    report.ObserveAccount(Frame(1, true, "Renamed"));  // nothing asked: the name stays
    EXPECT_EQ(report.account()->uploadsAnswered, 2);
    EXPECT_EQ(report.account()->name, "Ashfall Kestrel");

    // A log-in afterwards is the account the report shows.
    report.ServerRequest("/user/login");
    report.ObserveAccount(Frame(0, true, "Cinder Wren"));
    EXPECT_EQ(report.account()->how, "logged in");
    EXPECT_EQ(report.account()->name, "Cinder Wren");
    EXPECT_EQ(report.account()->uploadsAnswered, 3);
}

TEST_F(PlayReportOnlineTest, TheLeaderboardEntryIsTheLastPageReadWithTheRankLabel) {
    AccountView view = Frame(0);
    // Page 1 with 2 rows and rank 0, which prints as "rank none". The later change of rank prints
    // a second line, while an unchanged view prints nothing.
    view.leaderboard = LeaderboardView{1, 2, 0};  // the rank's reply has not come
    report.ObserveAccount(view);
    view.leaderboard->rank = 2;
    report.ObserveAccount(view);
    report.ObserveAccount(view);
    report.ObserveAccount(Frame(0));  // the panel closed
    EXPECT_EQ(report.ToJson()["account"].dump(), R"({"how":null,"name":null,"uploads":{"sent":0,"answered":0},)"
                                                 R"("leaderboard":{"page":1,"rows":2,"rank":2}})");
    EXPECT_THAT(printed,
                ::testing::ElementsAre("leaderboard page 1: 2 rows, rank none", "leaderboard page 1: 2 rows, rank 2"));
}

// A survival run is one match whose opponent changes with its round: each round names the
// opponent that came for it and what each side fired and landed in that round alone.
TEST_F(PlayReportOnlineTest, ASurvivalFightListsItsRoundsWithTheirOpponentsAndSkills) {
    const auto fighter = [](CharacterID id) {
        FighterView view;
        view.identity = std::make_shared<engine::LifeBlock>();
        view.id = id;
        view.health = view.maxHealth = 1000;
        return view;
    };
    FightSnapshot fight;
    fight.match = std::make_shared<engine::LifeBlock>();
    fight.mode = FightMode::Survival;
    // The snapshot counts rounds from 0 and the JSON from 1, so this is "round":1.
    fight.survivalRound = 0;
    fight.player = fighter(CharacterID::C_5Talvo);
    fight.npc = fighter(static_cast<CharacterID>(199));
    report.Observe("GamePlay", fight);
    fight.player.skills = {{3, 2}, {1, 1}, {0, 0}};
    fight.npc.skills = {{0, 0}, {0, 0}, {0, 0}};
    fight.npc.dead = true;
    report.Observe("GamePlay", fight);
    // The round moves on while the fallen creep is still there, then the elite comes.
    fight.survivalRound = 1;
    // The new round number arrives with the old opponent's identity. Round 2 must wait for the new
    // fighter, or it would be listed under id 199.
    report.Observe("GamePlay", fight);
    fight.npc = fighter(static_cast<CharacterID>(201));
    report.Observe("GamePlay", fight);
    // The player's counts run on through the match, so round 2 takes the difference: shots 5 - 3 =
    // 2 fired and 3 - 2 = 1 landed. The new opponent's counts start at zero and stand as they are.
    fight.player.skills = {{5, 3}, {1, 1}, {1, 0}};
    fight.npc.skills = {{0, 0}, {2, 1}, {0, 0}};
    report.Observe("GamePlay", fight);
    // The player falls; the result screen sets the next run back to the first round.
    fight.player.dead = true;
    report.Observe("GamePlay", fight);
    fight.survivalRound = 0;
    report.Observe("GamePlay", fight);
    report.Observe("HomeScene", std::nullopt);

    const auto rounds = report.ToJson()["fights"][0]["rounds"];
    EXPECT_EQ(rounds.dump(), R"([{"round":1,"npc":{"id":199,"name":"Cam1C1","skills":{"shot":{"fired":0,"landed":0},)"
                             R"("ultimate":{"fired":0,"landed":0},"otherSkill":{"fired":0,"landed":0}}},)"
                             R"("player":{"skills":{"shot":{"fired":3,"landed":2},"ultimate":{"fired":1,"landed":1},)"
                             R"("otherSkill":{"fired":0,"landed":0}}}},)"
                             R"({"round":2,"npc":{"id":201,"name":"Cam1E1","skills":{"shot":{"fired":0,"landed":0},)"
                             R"("ultimate":{"fired":2,"landed":1},"otherSkill":{"fired":0,"landed":0}}},)"
                             R"("player":{"skills":{"shot":{"fired":2,"landed":1},"ultimate":{"fired":0,"landed":0},)"
                             R"("otherSkill":{"fired":1,"landed":0}}}}])");

    // Outside survival a fight has no rounds.
    PlayReport versus;
    // The copy needs its own match block, mode and round number; -1 stands for no round.
    FightSnapshot other = fight;
    other.match = std::make_shared<engine::LifeBlock>();
    other.mode = FightMode::VersusMode;
    other.survivalRound = -1;
    versus.Observe("GamePlay", other);
    EXPECT_FALSE(versus.ToJson()["fights"][0].contains("rounds"));
}

}  // namespace
