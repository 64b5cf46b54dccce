/*
 * Presses the quest panel's buttons as a player would and checks what a claim pays, what it stores
 * and what the rows show afterwards, then where the Go buttons lead. A test that needs goals of
 * its own puts them into the hub before it loads the home scene, then opens a tab and finds the
 * row by goal id. Payouts are measured as differences: gold and gems are read just before the
 * click and compared just after it, with the stored player record checked alongside. A claim
 * reorders the list, so rows are looked up again before they are read.
 */
#include <string>
#include <vector>

#include "core/records/StaticValue.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/economy/quests/QuestFixture.h"

namespace {

using enum QuestAchievementEnum;
using enum MissionState;
using engine::UiDriver;
using questtest::Goal;
using questtest::QuestGame;
using questtest::RowButton;
using questtest::RowOf;

// A null object counts as hidden, and so does an active object under an inactive parent.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

class QuestClaimTest : public ::testing::Test {
protected:
    // Must stay declared above hub, which is read from it while the members are initialised in
    // order.
    QuestGame game;
    ObjectPooling* hub = game.hub;

    // The clock has to be set first, because the reset mark stores the current time. Without a
    // mark for today, the first home start would reset the daily quests and wipe the progress and
    // states that the tests put into the list.
    QuestClaimTest() {
        questtest::SetClock(5);
        QuestGame::QuestsResetToday();
    }

    // The extra frame lets the opened tab settle before its rows are read. A failed click ends
    // only this helper, not the test that called it, so the test goes on and fails again at its
    // row lookup.
    void OpenTab(const std::string& button) {
        ASSERT_TRUE(UiDriver::Click("HomeScreen/" + button));
        game.harness.Step();
    }
    // Searches only the scroller's active cells, so the result is null when the goal has no row at
    // the moment. Callers assert on it before use.
    QuestCellView* QuestRow(QuestAchievementEnum id) { return RowOf<QuestCellView>(game.panel()->scrollQuest, id); }
    AchievementCellView* AchievementRow(QuestAchievementEnum id) {
        return RowOf<AchievementCellView>(game.panel()->scrollAchievement, id);
    }
    float Gold() const { return hub->UserEmpty.golds; }
    float Gems() const { return hub->UserEmpty.gems; }
    // The player record as stored: the one a restart would load.
    ::UserEmpty StoredUser() const {
        return engine::Json::Read<::UserEmpty>(QuestGame::Stored(StaticValue::UserEmpty)).value();
    }
};

// Follows one quest from no progress to claimed. Ten spins on a target of 1 are stored as 10 but
// shown as 1/1, and the reward of 300 is paid once, not ten times.
TEST_F(QuestClaimTest, AQuestPastItsTargetShowsItsCapAndPaysOnceWhenClaimed) {
    hub->questData.listQuestAchievementElement = {
        Goal(QuestStory1Time, 3, 2), Goal(QuestCompleteAll, 7),
        Goal(QuestSpin1Time, 1, 0, CannotClaim, 0, {{RewardType::Gold, 300}})};
    game.OpenHome();
    EXPECT_FALSE(Shown(game.panel()->objNotificationQuest));
    // A ten-spin, as the spin panel reports it from the home screen.
    hub->questData.SetProgress(QuestSpin1Time, 10, true);
    EXPECT_TRUE(Shown(game.panel()->objNotificationQuest));
    OpenTab("ButtonQuest");

    QuestCellView* row = QuestRow(QuestSpin1Time);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->gameObject->name, "Cell 0");  // claimable first
    EXPECT_EQ(row->txtProgress->text, "1/1");
    EXPECT_EQ(row->sliderProgress->fillAmount, 1);
    EXPECT_EQ(row->lcTitle->Term(), "TERM_1");
    EXPECT_EQ(row->txtRewardGold->text, "300");
    EXPECT_FALSE(Shown(row->objRewardGoldGem[1]));
    EXPECT_FALSE(Shown(row->objButtonGo_Claim_Claimed[0]));
    EXPECT_TRUE(Shown(row->objButtonGo_Claim_Claimed[1]));
    QuestCellView* open = QuestRow(QuestStory1Time);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->txtProgress->text, "2/3");
    EXPECT_FLOAT_EQ(open->sliderProgress->fillAmount, 2.0f / 3.0f);
    EXPECT_TRUE(Shown(open->objButtonGo_Claim_Claimed[0]));

    const float gold = Gold(), gems = Gems();
    ASSERT_TRUE(UiDriver::Click(RowButton(row, "ButtonClaim")));
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(StoredUser().golds, gold + 300);
    const QuestAchievementElement* spin = hub->questData.GetQuestAchievementById(QuestSpin1Time);
    EXPECT_EQ(spin->missionState, Claimed);
    // Claiming the spin quest is itself one step of the goal to complete all, which moves from 0
    // to 1 of 7.
    EXPECT_EQ(hub->questData.GetQuestAchievementById(QuestCompleteAll)->numberMissionComplete, 1);
    EXPECT_EQ(QuestGame::Stored(StaticValue::QuestData), engine::Json::Write(hub->questData));
    // Claimed quests go last; the dot goes out with the last claimable quest.
    EXPECT_EQ(hub->questData.listQuestAchievementElement.back().questAchievementEnum, QuestSpin1Time);
    EXPECT_FALSE(Shown(game.panel()->objNotificationQuest));
    // The claimed quest has moved from the first cell to the last of three, so the earlier pointer
    // need not show this goal any more.
    row = QuestRow(QuestSpin1Time);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->gameObject->name, "Cell 2");
    EXPECT_TRUE(Shown(row->objButtonGo_Claim_Claimed[2]));
    EXPECT_FALSE(Shown(row->objButtonGo_Claim_Claimed[1]));
    row->Claim();  // a second press reaching the row pays nothing more
    EXPECT_EQ(Gold(), gold + 300);
}

// A single line is paid by its type. With two lines the position decides instead: the first amount
// goes to gold and the second to gems, so a gem line of 1000 followed by a gold line of 12 pays
// 1000 gold and 12 gems.
TEST_F(QuestClaimTest, AQuestPaysItsLinesAsGoldOrGemsByTheirNumberAndType) {
    struct Case {
        const char* name;
        std::vector<RewardMisson> lines;
        float gold, gems;
        bool gemTile;
    };
    const Case cases[] = {
        {"one gold line", {{RewardType::Gold, 250}}, 250, 0, false},
        {"one gem line", {{RewardType::Gem, 7}}, 0, 7, false},
        {"two lines, whatever their types", {{RewardType::Gem, 1000}, {RewardType::Gold, 12}}, 1000, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced before the scene loads, so that each case gets a panel built from its own
        // single quest, already claimable at 1 of 1.
        hub->questData.listQuestAchievementElement = {Goal(QuestVersus1Time, 1, 1, CanClaim, 0, c.lines)};
        game.OpenHome();
        EXPECT_TRUE(Shown(game.panel()->objNotificationQuest));
        OpenTab("ButtonQuest");
        QuestCellView* row = QuestRow(QuestVersus1Time);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->objRewardGoldGem[1]), c.gemTile);
        // Read anew in each pass, because the hub keeps what the earlier cases paid.
        const float gold = Gold(), gems = Gems();
        ASSERT_TRUE(UiDriver::Click(RowButton(row, "ButtonClaim")));
        EXPECT_EQ(Gold(), gold + c.gold);
        EXPECT_EQ(Gems(), gems + c.gems);
        EXPECT_EQ(StoredUser().gems, gems + c.gems);
    }
}

// A tier is one target's worth of progress. With a target of 10, going from 24 to 25 leaves two
// reached tiers unpaid, so one claim pays 2 x 1500 gold and 2 x 4 gems. The row then aims at the
// third tier, 30.
TEST_F(QuestClaimTest, AnAchievementClaimPaysEveryReachedTierAndShowsTheNext) {
    hub->achievementData.listQuestAchievementElement = {
        Goal(AchieVersus10Time, 10, 24, CannotClaim, 0, {{RewardType::Gold, 1500}, {RewardType::Gem, 4}}),
        Goal(AchieSpin30Time, 30, 12, CannotClaim, 0, {{RewardType::Gem, 15}})};
    game.OpenHome();
    EXPECT_FALSE(Shown(game.panel()->objNotificationAchievement));
    // One more versus start reaches the panel at once.
    hub->achievementData.SetProgress(AchieVersus10Time, 1, true);
    EXPECT_TRUE(Shown(game.panel()->objNotificationAchievement));
    OpenTab("ButtonAchievement");

    AchievementCellView* row = AchievementRow(AchieVersus10Time);
    ASSERT_NE(row, nullptr);
    // Unlike a quest, an achievement shows its real count even past the tier it aims at; only the
    // bar stops at full.
    EXPECT_EQ(row->txtProgress->text, "25/10");
    EXPECT_EQ(row->paramRequire->GetParameterValue("value"), "10");
    EXPECT_EQ(row->sliderProgress->fillAmount, 1);
    EXPECT_FALSE(Shown(row->objButtonGo_Claim[0]));
    EXPECT_TRUE(Shown(row->objButtonGo_Claim[1]));
    EXPECT_TRUE(Shown(row->objRewardGoldGem[0]));
    EXPECT_TRUE(Shown(row->objRewardGoldGem[1]));
    EXPECT_EQ(row->txtRewardGold->text, "1500");
    EXPECT_EQ(row->txtRewardGem->text, "4");
    AchievementCellView* spin = AchievementRow(AchieSpin30Time);
    ASSERT_NE(spin, nullptr);
    // A lone gem line uses the gem tile here, whereas a quest row with a lone gem line leaves its
    // second tile hidden.
    EXPECT_FALSE(Shown(spin->objRewardGoldGem[0]));
    EXPECT_TRUE(Shown(spin->objRewardGoldGem[1]));
    EXPECT_EQ(spin->txtRewardGem->text, "15");
    EXPECT_FLOAT_EQ(spin->sliderProgress->fillAmount, 12.0f / 30.0f);

    const float gold = Gold(), gems = Gems();
    ASSERT_TRUE(UiDriver::Click(RowButton(row, "ButtonClaim")));
    EXPECT_EQ(Gold(), gold + 3000);
    EXPECT_EQ(Gems(), gems + 8);
    EXPECT_EQ(StoredUser().golds, gold + 3000);
    const QuestAchievementElement* versus = hub->achievementData.GetQuestAchievementById(AchieVersus10Time);
    EXPECT_EQ(versus->numberRewardReceived, 2);
    EXPECT_EQ(versus->missionState, Claimed);
    EXPECT_EQ(QuestGame::Stored(StaticValue::AchievementData), engine::Json::Write(hub->achievementData));
    EXPECT_FALSE(Shown(game.panel()->objNotificationAchievement));

    row = AchievementRow(AchieVersus10Time);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtProgress->text, "25/30");
    EXPECT_EQ(row->paramRequire->GetParameterValue("value"), "30");
    EXPECT_FLOAT_EQ(row->sliderProgress->fillAmount, 25.0f / 30.0f);
    EXPECT_TRUE(Shown(row->objButtonGo_Claim[0]));
    EXPECT_FALSE(Shown(row->objButtonGo_Claim[1]));
    row->Claim();  // nothing unpaid is left
    EXPECT_EQ(Gold(), gold + 3000);

    // The next tier makes it claimable again, for that tier alone.
    hub->achievementData.SetProgress(AchieVersus10Time, 5, true);
    row = AchievementRow(AchieVersus10Time);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(UiDriver::Click(RowButton(row, "ButtonClaim")));
    EXPECT_EQ(Gold(), gold + 4500);
}

TEST_F(QuestClaimTest, EachHomeButtonOpensItsTabOverTheHomeScreen) {
    game.OpenHome();
    QuestAchievementController* panel = game.panel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* button;
        const char* title;
        int shownTab;
    };
    // Both passes use the same panel. Starting with achievements makes the second pass prove that
    // the earlier tab is switched off again.
    for (const Case& c : {Case{"ButtonAchievement", "AchievementTile", 1}, Case{"ButtonQuest", "QuestTile", 0}}) {
        SCOPED_TRACE(c.button);
        OpenTab(c.button);
        EXPECT_EQ(panel->lcTitle->Term(), c.title);
        for (int tab = 0; tab < 2; ++tab) {
            // The three values must change together: a tab that only faded out could still catch
            // clicks meant for the one on show.
            const engine::CanvasGroup* group = panel->cgGroupQuest_Achievement[static_cast<size_t>(tab)];
            EXPECT_EQ(group->alpha, tab == c.shownTab ? 1 : 0);
            EXPECT_EQ(group->interactable, tab == c.shownTab);
            EXPECT_EQ(group->blocksRaycasts, tab == c.shownTab);
        }
        EXPECT_TRUE(UiDriver::IsShown("QuestPanel"));
        // A page that leaves the page below it shown.
        EXPECT_TRUE(UiDriver::IsShown("HomeScreen"));
        ASSERT_FALSE(game.home->stackCanvasGroup.empty());
        EXPECT_EQ(game.home->stackCanvasGroup.back().ObjectName(), "QuestPanel");
        // Goes back so that the next pass presses its button from the home screen.
        game.home->BackClick();
    }
}

// Uses the lists the hub starts with, so each id below needs a row there. The login quest has
// nowhere to lead, and the quest panel stays on top.
TEST_F(QuestClaimTest, GoLeadsToWhereTheGoalIsAdvanced) {
    struct Case {
        QuestAchievementEnum id;
        const char* tab;
        std::string opened;  // the panel on top of the stack afterwards
    };
    const Case cases[] = {
        {QuestSpin1Time, "ButtonQuest", "LuckySpinPanel"},
        {QuestStory1Time, "ButtonQuest", "SelectModeUI"},
        {QuestJoinTournament, "ButtonQuest", "SelectModeUI"},
        {QuestLoginGame, "ButtonQuest", "QuestPanel"},
        {AchieLogin7Day, "ButtonAchievement", "DailyRewardPanel"},
        {AchieWinLoseTournament10Time, "ButtonAchievement", "SelectModeUI"},
        {AchieSpend100Gem, "ButtonAchievement", "Collection"},
        {AchieSpin30Time, "ButtonAchievement", "LuckySpinPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // Loading the scene again gives each case a fresh panel stack, free of what the previous
        // Go opened.
        game.OpenHome();
        OpenTab(c.tab);
        // The two row types share only their base class here, so one branch is cast to give the
        // expression a common type.
        engine::ScrollerCellView* row = DataQuestAchievement::IsQuest(c.id)
                                            ? static_cast<engine::ScrollerCellView*>(QuestRow(c.id))
                                            : AchievementRow(c.id);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(UiDriver::Click(RowButton(row, "ButtonGo")));
        EXPECT_EQ(game.home->stackCanvasGroup.back().ObjectName(), c.opened);
    }
}

TEST_F(QuestClaimTest, GoOnCompletingAllPulsesTheQuestList) {
    game.OpenHome();
    OpenTab("ButtonQuest");
    QuestCellView* row = QuestRow(QuestCompleteAll);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(UiDriver::Click(RowButton(row, "ButtonGo")));
    engine::Transform* list = game.panel()->animationGoAllQuest;
    // Samples the pulse while it is under way, when the list must be larger than normal.
    game.harness.StepSeconds(0.2);
    EXPECT_GT(list->localScale().x, 1.0f);
    // By 0.7 seconds in all the pulse must be over and the scale exactly 1; a list left slightly
    // enlarged would fail.
    game.harness.StepSeconds(0.5);
    EXPECT_EQ(list->localScale().x, 1.0f);
}

}  // namespace
