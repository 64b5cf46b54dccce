#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/leaderboard/Ranking/CellView.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/online/leaderboard/LeaderboardFixture.h"

namespace {

using engine::UiDriver;
using leaderboardtest::LeaderboardTest;

std::string PlayerName(int i) {
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'p');
    return name;
}

class LeaderboardPagingTest : public LeaderboardTest {
protected:
    // Kept after SetUp so that a test can raise this player's score on the server behind the
    // game's back.
    std::string playerToken;

    // Players "p1" to "p23", "p1" the highest at 2300 points down to "p23" at 100; the
    // player is "p2".
    void SetUp() override {
        for (int i = 1; i <= 23; ++i) {
            const std::string name = PlayerName(i);
            const std::string token = server.SignUp(name, "secret-" + name, i, 10 + i);
            Score(token, (24 - i) * 100);
            if (i == 2) playerToken = token;
        }
        LogIn(playerToken);
        // The same points the server holds for "p2", (24 - 2) * 100, because the card reads them
        // from the hub.
        hub->dataPVP.LPoint = 2200;
        OpenHome();
    }

    void Score(const std::string& token, int score) {
        nlohmann::ordered_json body;
        body["token"] = token;
        body["score"] = score;
        ASSERT_EQ(server.Post("/score/add", engine::Json::Dump(body)).status, 200);
    }

    std::string PageLabel() const { return UiDriver::ReadText("Ranking/TxtPage"); }
    // Looks at the button's own active flag, not at whether its parents are shown. The object must
    // exist, since the result of Find is used unchecked.
    static bool ButtonShown(const char* name) { return UiDriver::Find(std::string("Ranking/") + name)->activeSelf(); }
    static std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) names.push_back(PlayerName(i));
        return names;
    }
};

TEST_F(LeaderboardPagingTest, PagesOfTenGoForwardToTheTenthPageAndBackToTheFirst) {
    OpenBoard();
    AwaitReplies();
    EXPECT_EQ(ShownNames(), Names(1, 10));
    EXPECT_EQ(PageLabel(), "Page 1");
    EXPECT_FALSE(ButtonShown("BtnPrevPage"));
    EXPECT_TRUE(ButtonShown("BtnNextPage"));

    ASSERT_TRUE(UiDriver::Click("Ranking/BtnNextPage"));
    AwaitReplies();
    EXPECT_EQ(ShownNames(), Names(11, 20));
    EXPECT_EQ(PageLabel(), "Page 2");
    EXPECT_TRUE(ButtonShown("BtnPrevPage"));

    ASSERT_TRUE(UiDriver::Click("Ranking/BtnNextPage"));
    AwaitReplies();
    // The 23 players leave three rows for the third page, and the seven rows left over from the
    // page before must be hidden.
    EXPECT_EQ(ShownNames(), Names(21, 23));

    // Seven clicks lead from page 3 to page 10 without waiting in between, so paging must work
    // while replies are still outstanding.
    for (int page = 3; page <= 9; ++page) ASSERT_TRUE(UiDriver::Click("Ranking/BtnNextPage"));
    AwaitReplies();
    // Page 10 is the end by a fixed limit, not by the data: the pages after the third are already
    // empty, yet could be reached.
    EXPECT_EQ(PageLabel(), "Page 10");
    EXPECT_FALSE(ButtonShown("BtnNextPage"));
    EXPECT_TRUE(ShownNames().empty());
    EXPECT_EQ(sent.back().first, "/score/top");
    // The request counts pages from 0 while the label counts from 1, so "Page 10" asks for page 9.
    EXPECT_EQ(sent.back().second.dump(), R"({"page":9})");

    for (int page = 9; page >= 1; --page) ASSERT_TRUE(UiDriver::Click("Ranking/BtnPrevPage"));
    AwaitReplies();
    EXPECT_EQ(PageLabel(), "Page 1");
    EXPECT_EQ(ShownNames(), Names(1, 10));
    EXPECT_FALSE(ButtonShown("BtnPrevPage"));
    EXPECT_TRUE(ButtonShown("BtnNextPage"));
}

TEST_F(LeaderboardPagingTest, ABoardLeftOnItsLastPageOpensAgainOnTheFirstWithANextPage) {
    OpenBoard();
    // Nine clicks from page 1 reach page 10, the state in which the next button is hidden.
    // Reopening must bring that button back as well as reset the page.
    for (int page = 1; page <= 9; ++page) ASSERT_TRUE(UiDriver::Click("Ranking/BtnNextPage"));
    AwaitReplies();
    ASSERT_FALSE(ButtonShown("BtnNextPage"));
    home->BackClick();

    OpenBoard();
    AwaitReplies();
    EXPECT_EQ(PageLabel(), "Page 1");
    EXPECT_EQ(ShownNames(), Names(1, 10));
    EXPECT_TRUE(ButtonShown("BtnNextPage"));
    EXPECT_FALSE(ButtonShown("BtnPrevPage"));
}

TEST_F(LeaderboardPagingTest, TheRankLabelComesFromTheFirstOpeningOnly) {
    OpenBoard();
    AwaitReplies();
    // ReadText gives the text as the player sees it, without the markup that the text field itself
    // holds.
    EXPECT_EQ(UiDriver::ReadText("Ranking/TxtMyRanking"), "2th");
    EXPECT_EQ(board()->txtMyRanking->text, "2<sup>th</sup>");
    // The rank is asked for before the first page, so it is the first request recorded.
    ASSERT_EQ(sent.front().first, "/user/getRank");
    EXPECT_EQ(sent.front().second.dump(), R"({"token":")" + playerToken + R"("})");

    // This puts "p2" above the 2300 points of "p1". A fresh rank would now be 1, so a label still
    // showing 2 proves that the rank was not asked for again.
    Score(playerToken, 5000);  // now first
    home->BackClick();
    OpenBoard();
    AwaitReplies();
    EXPECT_EQ(SentTo("/user/getRank"), 1u);
    EXPECT_EQ(board()->txtMyRanking->text, "2<sup>th</sup>");
    EXPECT_EQ(ShownNames().front(), "p2") << "the page itself is asked for again";
}

TEST_F(LeaderboardPagingTest, ThePlayersCardShowsPointsAvatarFlagAndName) {
    // The tags in the name must appear as typed instead of turning the text bold.
    hub->dataPVP.userName = "<b>p2</b>";
    hub->dataPVP.avatar = 12;
    hub->dataPVP.locationCountry = 2;
    OpenBoard();
    // No reply is awaited here: the card is filled from the hub as soon as the board opens.
    EXPECT_EQ(UiDriver::ReadText("Ranking/TxtPoint"), "WARRIOR POINT:2200");
    EXPECT_EQ(UiDriver::ReadText("Ranking/Player/TxtPlayer"), "<b>p2</b>");
    EXPECT_EQ(board()->imgPlayerAvatar->sprite, "Avatar/12");
    // Flag sprites are numbered one above the country, so country 2 shows "Flag/3".
    EXPECT_EQ(board()->imgFlag->sprite, "Flag/3");
    EXPECT_TRUE(board()->imgFlag->enabled());
}

TEST_F(LeaderboardPagingTest, AReplyToAPageLeftMeanwhileIsDropped) {
    OpenBoard();
    AwaitReplies();
    // Page 2's reply is slow; page 3's, asked for a frame later, comes first.
    engine::WebClient::SetFixedDeliveryFrames(12);
    // The delay in force when a request is made stays with it. Page 2 is due 12 frames from here;
    // page 3, asked for one frame later with a delay of 2, is due at frame 3.
    ASSERT_TRUE(UiDriver::Click("Ranking/BtnNextPage"));
    harness.Step();
    engine::WebClient::SetFixedDeliveryFrames(2);
    ASSERT_TRUE(UiDriver::Click("Ranking/BtnNextPage"));
    harness.Step(3);
    EXPECT_EQ(ShownNames(), Names(21, 23));
    // Runs to frame 16, past the arrival of page 2's reply at frame 12, which must change neither
    // the rows nor the label.
    harness.Step(12);
    EXPECT_EQ(ShownNames(), Names(21, 23));
    EXPECT_EQ(PageLabel(), "Page 3");
    EXPECT_FALSE(UiDriver::Find("Ranking/Loading")->activeSelf());
}

// Rows as the server's players made them: names with tags, avatars out of the list.
class LeaderboardRowTest : public LeaderboardTest {
protected:
    // Nobody is logged in by this setup: a page request carries only the page number, so the rows
    // load without a token.
    void SetUp() override {
        // Listed by falling score, so the position in this array is also the row on the board.
        const struct {
            const char* name;
            int avatar;
            int score;
        } players[] = {
            {"first", 20, 900}, {"<color=red>second</color>", 4000, 800}, {"third", 189, 700}, {"fourth", 33, 600}};
        for (const auto& p : players) {
            nlohmann::ordered_json body;
            body["token"] = server.SignUp(p.name, "secret-1", 0, p.avatar);
            body["score"] = p.score;
            ASSERT_EQ(server.Post("/score/add", engine::Json::Dump(body)).status, 200);
        }
        OpenHome();
        OpenBoard();
        AwaitReplies();
    }
    // Rows count from 0, and the cell must already exist, as Find's result is used unchecked.
    static UICanvas::Ranking::CellView* Row(int i) {
        return UiDriver::Find("Ranking/List/Cell " + std::to_string(i))->GetComponent<UICanvas::Ranking::CellView>();
    }
};

TEST_F(LeaderboardRowTest, MedalsForTheFirstThreeTheNumberAfterwardsAndNamesAsTyped) {
    struct Case {
        const char* name;
        const char* background;
        const char* medal;  // empty: none shown, the number is
        const char* avatar;
    };
    const Case cases[] = {{"first", "Ranking/Bg1", "Ranking/Medal1", "Avatar/20"},
                          {"<color=red>second</color>", "Ranking/Bg2", "Ranking/Medal2", "Avatar/3"},
                          {"third", "Ranking/Bg3", "Ranking/Medal3", "Avatar/3"},
                          {"fourth", "Ranking/Bg", "", "Avatar/33"}};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        UICanvas::Ranking::CellView* row = Row(i);
        // The visible text equals the name with its tags, so the markup is printed and not
        // applied.
        EXPECT_EQ(row->txtName->VisibleText(), c.name);
        EXPECT_EQ(row->imgBgRank->sprite, c.background);
        const bool medal = std::string(c.medal) != "";
        EXPECT_EQ(row->imgRank->gameObject->activeSelf(), medal);
        if (medal) {
            EXPECT_EQ(row->imgRank->sprite, c.medal);
        }
        EXPECT_EQ(row->txtIndex->gameObject->activeSelf(), !medal);
        // The number is written even in rows where a medal hides it, so only its visibility
        // depends on the rank.
        EXPECT_EQ(row->txtIndex->text, std::to_string(i + 1));
        // Avatars 4000 and 189 have no entry in the list and both fall back to "Avatar/3".
        EXPECT_EQ(row->imgAvatar->sprite, c.avatar);
        EXPECT_EQ(row->txtScore->text, std::to_string(900 - 100 * i));
    }
}

TEST(LeaderboardRowDrawTest, ARankBelowOneIsDrawnWithoutAMedal) {
    enginetest::EngineHarness harness;
    engine::GameObject* object = engine::GameObject::Create("Row");
    // Only the medal and the number are attached; the row's other references are never assigned,
    // so SetData has to work without them.
    auto* row = object->AddComponent<UICanvas::Ranking::CellView>();
    row->imgRank = engine::GameObject::Create("ImgRank", object->transform)->AddComponent<engine::Image>();
    row->txtIndex = engine::GameObject::Create("TxtIndex", object->transform)->AddComponent<engine::Text>();
    UICanvas::Ranking::DataCell cell;
    // Ranks start at 1, so 0 lies just below the medal range of 1 to 3 and must be drawn as a
    // plain number.
    cell.rank = 0;
    row->SetData(&cell);
    EXPECT_FALSE(row->imgRank->gameObject->activeSelf());
    EXPECT_TRUE(row->txtIndex->gameObject->activeSelf());
    EXPECT_EQ(row->txtIndex->text, "0");
}

// Failures: the rows stay, the indicator hides, the rank label stays.
class LeaderboardFailureTest : public LeaderboardTest {
protected:
    nettest::LoopbackServer odd;

    // One player and a loaded rank give a known screen, a single row and rank 1, which each
    // failure must leave as it is.
    void SetUp() override {
        LogIn(server.SignUp("solo", "secret-1"));
        OpenHome();
        OpenBoard();
        AwaitReplies();
        ASSERT_EQ(ShownNames(), std::vector<std::string>{"solo"});
        ASSERT_EQ(board()->txtMyRanking->text, "1<sup>th</sup>");
    }
    // Redirects the game through its settings; server.PointGameSettings() leads it back.
    void PointAtOdd() {
        engine::Settings::Set("gameServerBaseUrl", "http://127.0.0.1");
        engine::Settings::Set("gameServerPort", odd.Port());
    }
};

TEST_F(LeaderboardFailureTest, AFailedPageKeepsTheRowsAndHidesTheLoadingIndicator) {
    struct Case {
        const char* what;
        int status;
        const char* body;
    };
    // Status 0 means that no server listens, so its body is unused. The 500 reply carries a
    // well-formed empty list, which would clear the rows if the status were ignored.
    const Case cases[] = {{"no connection", 0, ""},
                          {"an HTTP error", 500, R"({"list_score":[]})"},
                          {"not JSON", 200, "<html>busy</html>"},
                          {"no list", 200, R"({"code":1000})"},
                          {"a malformed row", 200, R"({"list_score":[{"score":"many"}]})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.status == 0) {
            engine::Settings::Set("gameServerPort", nettest::LoopbackServer::ClosedPort());
        } else {
            odd.SetReply("/score/top", c.status, c.body);
            PointAtOdd();
        }
        enginetest::LogCapture log;
        ASSERT_TRUE(UiDriver::Click("Ranking/BtnNextPage"));
        // The indicator must be on at once after the click, before any frame has run; otherwise
        // finding it off later would prove nothing.
        EXPECT_TRUE(UiDriver::Find("Ranking/Loading")->activeSelf());
        AwaitReplies();
        EXPECT_FALSE(UiDriver::Find("Ranking/Loading")->activeSelf());
        EXPECT_TRUE(log.Contains("Error save data"));
        EXPECT_EQ(ShownNames(), std::vector<std::string>{"solo"});
        // Back on the working server, the board returns to page 1, so each case starts from the
        // same page and rows.
        server.PointGameSettings();
        ASSERT_TRUE(UiDriver::Click("Ranking/BtnPrevPage"));
        AwaitReplies();
    }
}

TEST_F(LeaderboardFailureTest, AFailedOrOddRankLeavesTheLabelAndNoLoginSendsNoRankRequest) {
    const char* bodies[] = {"not json", R"({"rank":"first"})", R"({"rank":0})", R"({})"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        odd.SetReply("/user/getRank", 200, body);
        PointAtOdd();
        // Called directly, because opening the board again would not ask for the rank a second
        // time.
        board()->GetRank();
        AwaitReplies();
        EXPECT_EQ(board()->txtMyRanking->text, "1<sup>th</sup>");
    }
    // Proves that all four bodies really came from this server, so the label did not survive
    // merely because nothing connected.
    EXPECT_EQ(odd.ReceivedCount(), 4u);
    engine::CredentialStore::Delete(LoginToken::kKey);
    // Counted after the login is deleted, so a request sent without a token would raise the
    // number.
    const size_t before = SentTo("/user/getRank");
    board()->GetRank();
    AwaitReplies();
    EXPECT_EQ(SentTo("/user/getRank"), before);
    EXPECT_EQ(board()->txtMyRanking->text, "1<sup>th</sup>");
}

}  // namespace
