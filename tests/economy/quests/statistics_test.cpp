/*
 * Checks the statistics panel that opens as a popup from the achievement tab. The fixture opens
 * the home screen, finds the panel and keeps a reference to the live player record, so a test
 * writes its counters there first and then calls Show. The panel's lines are filled on opening,
 * and the tests read back the parameters given to each line instead of the rendered sentence.
 * Steps back on the home screen return from the popup between two showings.
 */
#include <string>
#include <vector>

#include "economy/quests/AchievementInfor.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/economy/quests/QuestFixture.h"

namespace {

using engine::UiDriver;
using questtest::QuestGame;

class StatisticsTest : public ::testing::Test {
protected:
    // Must stay declared before user: members are initialized in declaration order, and user binds
    // to a record reached through game.hub.
    QuestGame game;
    ::UserEmpty& user = game.hub->UserEmpty;
    AchievementInfor* stats = nullptr;

    StatisticsTest() {
        game.OpenHome();
        stats = UiDriver::Find("StatisticsPanel")->GetComponent<AchievementInfor>();
    }

    // Opens the statistics of a mode from the achievement tab, as the player does.
    void Show(const std::string& button) {
        EXPECT_TRUE(UiDriver::Click("HomeScreen/ButtonAchievement"));
        EXPECT_TRUE(UiDriver::Click("GroupAchievement/" + button));
    }
    // Reads the raw parameter, so a check on it does not depend on the current language or on the
    // sentence around the number.
    static std::string Value(const engine::LocalizationParamsManager* line, const std::string& name = "value") {
        return line->GetParameterValue(name);
    }
};

TEST_F(StatisticsTest, VersusShowsItsMatchesAndTheWinRateCutToAWholePercent) {
    struct Case {
        int played, won;
        std::string rate;
    };
    // The rate is won * 100 / played with the fraction dropped: 3 of 7 is 42.86 and shows 42. With
    // no match played there is nothing to divide by, so a question mark is expected.
    for (const Case& c : {Case{7, 3, "42"}, Case{0, 0, "?"}, Case{3, 3, "100"}, Case{9, 2, "22"}}) {
        SCOPED_TRACE(c.played);
        user.totalFinishVersusMatch = c.played;
        user.wonMatchVersus = c.won;
        Show("ButtonStatsVersus");
        EXPECT_EQ(Value(stats->lcMatchesPlayed), std::to_string(c.played));
        EXPECT_EQ(Value(stats->lcWonMatches), std::to_string(c.won));
        EXPECT_EQ(Value(stats->lcWinrRate), c.rate);
        game.home->BackClick();
        game.home->BackClick();
    }
    // The counters still hold the last case, 2 wins in 9 matches, which is where the 22 in the
    // sentence comes from. Adding a case at the end of the list changes this text.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    Show("ButtonStatsVersus");
    EXPECT_EQ(UiDriver::ReadText("StatisticsPanel/Versus/WinRate"), "Win rate: 22%");
}

TEST_F(StatisticsTest, EachModeShowsOnlyItsOwnGroupInAPopup) {
    user.totalFinishTournament = 12;
    user.totalChampionTournament = 4;
    user.bestScoreSurvival = 31;
    user.bestGoldCollectSurvival = 940;
    user.bestGemCollectSurvival = 17;
    const char* buttons[] = {"ButtonStatsVersus", "ButtonStatsTournament", "ButtonStatsBossHunt",
                             "ButtonStatsSurvival"};
    // One index serves as mode, button position and group position, so buttons must list the modes
    // in the order of objTextInforModes.
    for (int mode = 0; mode < AchievementInfor::kModes; ++mode) {
        SCOPED_TRACE(mode);
        Show(buttons[mode]);
        for (int group = 0; group < AchievementInfor::kModes; ++group) {
            EXPECT_EQ(stats->objTextInforModes[static_cast<size_t>(group)]->activeSelf(), group == mode);
        }
        EXPECT_TRUE(game.home->stackCanvasGroup.back().IsPopup());
        EXPECT_EQ(game.home->stackCanvasGroup.back().ObjectName(), "StatisticsPanel");
        // The popup's close button is the home screen's back step.
        const size_t depth = game.home->stackCanvasGroup.size();
        ASSERT_TRUE(UiDriver::Click("StatisticsPanel/ButtonClose"));
        EXPECT_EQ(game.home->stackCanvasGroup.size(), depth - 1);
        game.home->BackClick();
    }
    // Read after the last popup was closed: the lines keep the parameters they were given when
    // shown.
    EXPECT_EQ(Value(stats->lcTournamentsParticipated), "12");
    EXPECT_EQ(Value(stats->lcNumberOfChampionships), "4");
    EXPECT_EQ(Value(stats->lcBestScore), "31");
    EXPECT_EQ(Value(stats->lcHighestEarn, "gold"), "940");
    EXPECT_EQ(Value(stats->lcHighestEarn, "gem"), "17");
}

TEST_F(StatisticsTest, BossHuntShowsItsTotalsAndAQuestionMarkForABossNeverBeaten) {
    user.totalBossDefeated = 9;
    user.totalBossSkip = 2;
    // One time per boss in boss order, where 0 stands for a boss never beaten.
    user.listTimeShoterFightBoss = {41, 0, 73, 0, 0, 120};
    Show("ButtonStatsBossHunt");
    EXPECT_EQ(Value(stats->lcBossDefeated), "9");
    EXPECT_EQ(Value(stats->lcNumberOfSkip), "2");
    const std::vector<std::string> expected = {"41", "?", "73", "?", "?", "120"};
    for (size_t boss = 0; boss < expected.size(); ++boss) {
        EXPECT_EQ(Value(stats->lcShortestFightDuration[boss]), expected[boss]) << "boss " << boss + 1;
    }
    // A list cut short is a logged error; its missing bosses show "?".
    user.listTimeShoterFightBoss = {55};
    game.home->BackClick();
    // The capture has to exist before Show, because the error is logged while the panel opens.
    enginetest::LogCapture log;
    Show("ButtonStatsBossHunt");
    EXPECT_TRUE(log.Contains("the shortest boss fights hold 1 entries, not 6")) << log.All();
    EXPECT_EQ(Value(stats->lcShortestFightDuration[0]), "55");
    // This line showed 120 in the first showing, so the question mark also proves that an old
    // value is overwritten when its entry is gone.
    EXPECT_EQ(Value(stats->lcShortestFightDuration[5]), "?");
}

}  // namespace
