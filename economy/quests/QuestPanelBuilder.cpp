/*
 * Assembles the quest panel in code: it registers the two row templates, creates the objects and
 * components, and wires their pointers into the controller, the lists and the statistics popup.
 * BuildQuestPanel drives the rest, and the templates come first because the lists ask for their
 * rows by these keys. Several arrays filled here are read by index elsewhere, so their order is
 * part of the wiring. Pointers left null, such as the dots without a home screen, are skipped by
 * the controller.
 */
#include "economy/quests/QuestPanelBuilder.h"

#include <string>

#include "economy/quests/AchievementCellView.h"
#include "economy/quests/AchievementInfor.h"
#include "economy/quests/QuestAchievementController.h"
#include "economy/quests/QuestCellView.h"
#include "economy/quests/ScrollerAchievement.h"
#include "economy/quests/ScrollerQuest.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewTerm;
using uibuild::NewText;

// Key under which the quest row is registered and which the quest list hands to its scroller; the
// two uses must agree, or the list finds no row.
const std::string kQuestRow = "UI/QuestRow";
const std::string kAchievementRow = "UI/AchievementRow";
// Ten times the scroller's row height of 192, so a change of either number needs the other, and an
// eleventh goal would need scrolling.
constexpr float kListViewport = 1920;  // ten rows: every goal of either list is in view

// A localised line whose figures are parameters.
engine::LocalizationParamsManager* NewParamLine(Transform* parent, const std::string& name, const std::string& term) {
    // The parameters and the term sit on the same object as the text; callers get only the
    // parameters, since the figures are all that changes later.
    engine::Text* text = NewText(parent, name);
    auto* params = text->gameObject->AddComponent<engine::LocalizationParamsManager>();
    text->gameObject->AddComponent<engine::Localize>()->SetTerm(term);
    return params;
}

// The gold tile [0] and the gem tile [1], each with its amount.
template <class Row>
void BuildRewardTiles(Row* row) {
    // Works for both row classes because they name these three fields alike; a rename in one of
    // them breaks the build here.
    GameObject* gold = Child(row->transform, "RewardGold");
    GameObject* gem = Child(row->transform, "RewardGem");
    row->objRewardGoldGem = {gold, gem};
    row->txtRewardGold = NewText(gold->transform, "TxtRewardGold");
    row->txtRewardGem = NewText(gem->transform, "TxtRewardGem");
}

// The widgets that both kinds of row share. Each template adds its own buttons after this, so a
// widget for one tab only does not belong here.
template <class Row>
void BuildRowCommon(Row* row) {
    row->lcTitle = NewTerm(row->transform, "Title");
    row->txtProgress = NewText(row->transform, "TxtProgress");
    // The object's type depends on Row, so the word template is needed for the compiler to read
    // the angle brackets as arguments.
    row->sliderProgress = Child(row->transform, "SliderProgress")->template AddComponent<engine::Image>();
    BuildRewardTiles(row);
}

// Each callback runs on the root of a row being made and leaves it unbound; the goal arrives
// later, when the scroller's data source calls SetData.
void RegisterRows() {
    engine::Assets::RegisterTemplate(kQuestRow, [](GameObject& root) {
        auto* row = root.AddComponent<QuestCellView>();
        BuildRowCommon(row);
        // In the order of MissionState, which QuestCellView::SetData uses as the index. The third
        // entry is a plain object without a handler, as a claimed quest has nothing left to press.
        row->objButtonGo_Claim_Claimed = {NewButton(row->transform, "ButtonGo", [row] { row->Go(); })->gameObject,
                                          NewButton(row->transform, "ButtonClaim", [row] { row->Claim(); })->gameObject,
                                          Child(row->transform, "Claimed")};
    });
    engine::Assets::RegisterTemplate(kAchievementRow, [](GameObject& root) {
        auto* row = root.AddComponent<AchievementCellView>();
        BuildRowCommon(row);
        row->paramRequire = NewParamLine(row->transform, "Require", "AchievementRequire");
        // Two entries only: an achievement row has no claimed object, unlike a quest row.
        row->objButtonGo_Claim = {NewButton(row->transform, "ButtonGo", [row] { row->Go(); })->gameObject,
                                  NewButton(row->transform, "ButtonClaim", [row] { row->Claim(); })->gameObject};
    });
}

engine::CanvasGroup* NewTab(Transform* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::CanvasGroup>();
}

// Puts the scroller and its data source on one object. List must derive from GoalScroller, whose
// scroller and cellViewPrefab fields are set here.
template <class List>
List* NewList(Transform* parent, const std::string& name, const std::string& rowTemplate) {
    GameObject* object = Child(parent, name);
    auto* scroller = object->AddComponent<engine::ScrollerController>();
    scroller->SetViewportHeight(kListViewport);
    auto* list = object->AddComponent<List>();
    // Both fields must be set before the list starts: its Start calls ReloadData, which logs an
    // error and shows nothing without a scroller.
    list->scroller = scroller;
    list->cellViewPrefab = rowTemplate;
    return list;
}

// Builds the statistics popup with one group of lines per game mode. It hangs under the canvas and
// not under the quest panel, so hiding the panel's group does not hide it.
AchievementInfor* BuildStatistics(Transform* canvas) {
    GameObject* object = Child(canvas, "StatisticsPanel");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->SetShown(false);
    auto* stats = object->AddComponent<AchievementInfor>();
    stats->cgThis = group;
    Transform* root = object->transform;
    // The index is the mode number passed to ShowInforMode, so this order must match the
    // statistics buttons in BuildQuestPanel and the fixed indices 0 to 3 used below.
    const char* modes[AchievementInfor::kModes] = {"Versus", "Tournament", "BossHunt", "Survival"};
    for (int mode = 0; mode < AchievementInfor::kModes; ++mode) {
        stats->objTextInforModes[static_cast<size_t>(mode)] = Child(root, modes[mode]);
    }
    Transform* versus = stats->objTextInforModes[0]->transform;
    stats->lcMatchesPlayed = NewParamLine(versus, "MatchesPlayed", "StatMatchesPlayed");
    stats->lcWonMatches = NewParamLine(versus, "WonMatches", "StatWonMatches");
    stats->lcWinrRate = NewParamLine(versus, "WinRate", "StatWinRate");
    Transform* tournament = stats->objTextInforModes[1]->transform;
    stats->lcTournamentsParticipated = NewParamLine(tournament, "TournamentsParticipated", "StatTournaments");
    stats->lcNumberOfChampionships = NewParamLine(tournament, "NumberOfChampionships", "StatChampionships");
    Transform* boss = stats->objTextInforModes[2]->transform;
    stats->lcBossDefeated = NewParamLine(boss, "BossDefeated", "StatBossDefeated");
    stats->lcNumberOfSkip = NewParamLine(boss, "NumberOfSkip", "StatBossSkipped");
    // Names and terms count from 1 while the array counts from 0: entry 0 becomes
    // "ShortestFightDuration1" with the term "StatShortestFight1".
    for (size_t i = 0; i < stats->lcShortestFightDuration.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        stats->lcShortestFightDuration[i] =
            NewParamLine(boss, "ShortestFightDuration" + number, "StatShortestFight" + number);
    }
    Transform* survival = stats->objTextInforModes[3]->transform;
    stats->lcBestScore = NewParamLine(survival, "BestScore", "StatBestScore");
    stats->lcHighestEarn = NewParamLine(survival, "HighestEarn", "StatHighestEarn");
    NewButton(root, "ButtonClose", [stats] { stats->ClosePanel(); });
    return stats;
}

// Gives null when there is no home screen or it lacks the button; the controller then simply shows
// no dot.
GameObject* NewDot(MainMenuCanvas* home, const std::string& button, const std::string& name) {
    Transform* parent = home ? home->transform->Find(button) : nullptr;
    return parent ? Child(parent, name, false) : nullptr;
}

}  // namespace

QuestAchievementController* BuildQuestPanel(Transform* canvas, MainMenuCanvas* home) {
    RegisterRows();
    GameObject* object = Child(canvas, "QuestPanel");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    // Hidden from the start; ToggleModeClick opens it on demand.
    group->SetShown(false);
    auto* panel = object->AddComponent<QuestAchievementController>();
    panel->cgThis = group;
    panel->strTitle = "QUEST";
    Transform* root = object->transform;
    panel->lcTitle = NewTerm(root, "Title", "QuestTile");

    engine::CanvasGroup* quests = NewTab(root, "GroupQuest");
    engine::CanvasGroup* achievements = NewTab(root, "GroupAchievement");
    // Same order as kQuests and kAchievements, by which the controller picks the group to show.
    panel->cgGroupQuest_Achievement = {quests, achievements};
    panel->scrollQuest = NewList<ScrollerQuest>(quests->transform, "ListQuest", kQuestRow);
    panel->scrollAchievement =
        NewList<ScrollerAchievement>(achievements->transform, "ListAchievement", kAchievementRow);
    // The pulse scales the whole quest list and not a single row, so it needs no update when rows
    // are rebuilt.
    panel->animationGoAllQuest = panel->scrollQuest->transform;

    AchievementInfor* stats = BuildStatistics(canvas);
    const char* statButtons[AchievementInfor::kModes] = {"ButtonStatsVersus", "ButtonStatsTournament",
                                                         "ButtonStatsBossHunt", "ButtonStatsSurvival"};
    for (int mode = 0; mode < AchievementInfor::kModes; ++mode) {
        // The mode is captured by value, so each button keeps its own number after the loop has
        // moved on.
        NewButton(achievements->transform, statButtons[mode], [stats, mode] { stats->ShowInforMode(mode); });
    }
    // The dots hang on the home screen's buttons, so they can be seen while this panel is closed.
    panel->objNotificationQuest = NewDot(home, "ButtonQuest", "NotificationQuest");
    panel->objNotificationAchievement = NewDot(home, "ButtonAchievement", "NotificationAchievement");
    return panel;
}
