/*
 * Builds the boss hunt's home screens: the boss page, the fight preview, the reward box popup and
 * the skip popup. Build makes the page first, because the preview and the skip popup keep a
 * pointer back to it, and then stores all three in the page so that it can reach them. Buttons
 * call methods of the panel they belong to, and the two popups' close buttons go back through the
 * home stack. Texts get their terms here, while their numbers are left to the panels.
 */
#include "modes/bosshunt/BossHuntHomeBuilder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "modes/bosshunt/BossUIController.h"
#include "modes/bosshunt/PanelBossInfor.h"
#include "modes/bosshunt/PanelBossReward.h"
#include "modes/bosshunt/PanelSkipBoss.h"

namespace BossHuntHomeBuilder {

namespace {

using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewStatLine;
using uibuild::NewText;

// Returns the parameter component instead of the label, because the fields filled from it only
// take values; the term stays as given here.
engine::LocalizationParamsManager* NewLabel(Transform* parent, const std::string& name, const std::string& term) {
    return uibuild::NewTerm(parent, name, term)->gameObject->AddComponent<engine::LocalizationParamsManager>();
}

// Creates only the empty component; which skeleton it shows is not chosen here.
engine::SkeletonGraphic* NewSkeleton(Transform* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::SkeletonGraphic>();
}

// The three reward texts that the boss page and the skip popup have in common; each copies them
// into its own fields.
struct RewardTexts {
    engine::Text* gold;
    engine::Text* gem;
    engine::Text* ticket;
};

// The returned values follow the struct's order of gold, gem and ticket; all three are the same
// type, so a swap would go unnoticed by the compiler.
RewardTexts NewRewardTexts(Transform* parent) {
    Transform* reward = Child(parent, "Reward")->transform;
    return {NewText(reward, "TxtGold"), NewText(reward, "TxtGem"), NewText(reward, "TxtTicket")};
}

// Fills the page's fields; its links to the three other panels are set afterwards in Build.
void BuildBossPage(BossUIController* panel) {
    Transform* root = panel->transform;
    engine::Localize* timeLine = uibuild::NewTerm(root, "TimeLine", BossUIController::kTermTotalTime);
    // The line is kept twice, as the label and as the parameter component on the same object, so
    // that both its term and its time can be changed.
    panel->lcHunting_ResetTime = timeLine;
    panel->lcParamTimeHunting_Reset = timeLine->gameObject->AddComponent<engine::LocalizationParamsManager>();
    panel->lcParamBossName = NewLabel(root, "BossName", "BossHuntName");
    panel->lcParamPlayerAtk = NewStatLine(root, "Atk");
    panel->lcParamPlayerHp = NewStatLine(root, "Hp");
    panel->lcParamPlayerMp = NewStatLine(root, "Mp");
    panel->lcParamPlayerCrit = NewStatLine(root, "Crit");
    // The field is called skeletonPlayer, but the object it points to on this page is
    // "SkeletonBoss".
    panel->skeletonPlayer = NewSkeleton(root, "SkeletonBoss");
    const RewardTexts reward = NewRewardTexts(root);
    panel->txtRewardGold = reward.gold;
    panel->txtReawardGem = reward.gem;
    panel->txtRewardTicket = reward.ticket;
    panel->imgSliderHPBoss = uibuild::NewImage(root, "HpBoss");
    Transform* boxes = Child(root, "Boxes")->transform;
    // Makes "Box0" to "Box3", and listBtnBoxReward must have room for all four.
    for (int box = 0; box < 4; ++box) {
        // The box number is captured by value, so each button keeps its own; a reference would
        // point to a loop variable that no longer exists.
        panel->listBtnBoxReward[static_cast<size_t>(box)] =
            NewButton(boxes, "Box" + std::to_string(box), [panel, box] { panel->ShowIndexReward(box); });
    }
    NewButton(root, "BtnFight", [panel] { panel->ClickFight(); });
    // A separate object beside the fight button, hidden at first, as is the one for skipping
    // below.
    panel->objFightDisable = Child(root, "FightDisable", false);
    engine::Button* skip = NewButton(root, "BtnSkip", [panel] { panel->SkipBoss(); });
    // A child of the skip button, so the price moves and hides together with it.
    panel->lcParamSkipBoss = NewLabel(skip->transform, "Price", "BossHuntSkipPrice");
    panel->objSkipBossDisable = Child(root, "SkipBossDisable", false);
    panel->lcParamTimeFreeTicket = NewLabel(root, "FreeTicket", "BossHuntFreeTicket");
    panel->lcParamYourTicket = NewLabel(root, "YourTicket", "YourTicket");
}

// Builds the preview that sets the player's fighter against the boss, and gives it the page it
// came from.
PanelBossInfor* BuildPreview(Transform* canvas, BossUIController* boss) {
    auto* panel = uibuild::NewPanel<PanelBossInfor>(canvas, "PanelBossInfor", "BossHuntFight");
    Transform* root = panel->transform;
    panel->bossUIController = boss;
    panel->txtPlayerName = NewText(root, "TxtPlayerName");
    panel->txtNPCName = NewText(root, "TxtNpcName");
    // The player's and the opponent's lines use the same names, so each set gets its own parent:
    // "Player/Hp" and "Npc/Hp" stay distinct paths.
    Transform* player = Child(root, "Player")->transform;
    panel->lcHpPlayer = NewStatLine(player, "Hp");
    panel->lcMpPlayer = NewStatLine(player, "Mp");
    panel->lcAtkPlayer = NewStatLine(player, "Atk");
    panel->lcCritPlayer = NewStatLine(player, "Crit");
    Transform* npc = Child(root, "Npc")->transform;
    panel->lcHpNPC = NewStatLine(npc, "Hp");
    panel->lcMpNPC = NewStatLine(npc, "Mp");
    panel->lcAtkNPC = NewStatLine(npc, "Atk");
    panel->lcCritNPC = NewStatLine(npc, "Crit");
    panel->skeletonPlayer = NewSkeleton(root, "SkeletonPlayer");
    panel->skeletonNPC = NewSkeleton(root, "SkeletonNpc");
    NewButton(root, "BtnChangeHero", [panel] { panel->ChangeHero(); });
    NewButton(root, "BtnFight", [panel] { panel->ClickFight(); });
    return panel;
}

// A single popup serves all four boxes, so the threshold and the amounts have to be filled in anew
// for the box pressed.
PanelBossReward* BuildBoxPopup(Transform* canvas) {
    auto* popup = uibuild::NewPanel<PanelBossReward>(canvas, "PanelBossReward");
    Transform* root = popup->transform;
    popup->lcParamRewardBoss = NewLabel(root, "Threshold", "BossHuntBoxThreshold");
    popup->txtGold = NewText(root, "TxtGold");
    popup->txtGem = NewText(root, "TxtGem");
    // The ticket amount has an object of its own around it, so that the whole ticket part can be
    // hidden; gold and gems have none.
    popup->objTicket = Child(root, "Ticket");
    popup->txtTicket = NewText(popup->objTicket->transform, "TxtTicket");
    NewButton(root, "ButtonClose", BackThroughHome);
    return popup;
}

// Builds the question asked before a boss is skipped, with the price, the player's tickets and the
// reward on view.
PanelSkipBoss* BuildSkipPopup(Transform* canvas, BossUIController* boss) {
    auto* popup = uibuild::NewPanel<PanelSkipBoss>(canvas, "PanelSkipBoss");
    Transform* root = popup->transform;
    popup->bossUIController = boss;
    // With only one set of stats here, the lines sit directly under the root, without the
    // preview's "Player" parent.
    popup->lcHpPlayer = NewStatLine(root, "Hp");
    popup->lcMpPlayer = NewStatLine(root, "Mp");
    popup->lcAtkPlayer = NewStatLine(root, "Atk");
    popup->lcCritPlayer = NewStatLine(root, "Crit");
    // Uses the same term as the price on the page's skip button, so a changed wording shows in
    // both places.
    popup->lcSkipBoss = NewLabel(root, "Price", "BossHuntSkipPrice");
    popup->lcNameBossNext = NewLabel(root, "BossName", "BossHuntName");
    popup->lcYourTicket = NewLabel(root, "YourTicket", "YourTicket");
    const RewardTexts reward = NewRewardTexts(root);
    popup->txtGold = reward.gold;
    popup->txtGem = reward.gem;
    popup->txtTicket = reward.ticket;
    popup->skeletonBoss = NewSkeleton(root, "SkeletonBoss");
    // Only this button reaches ClickYes; closing just goes back.
    NewButton(root, "BtnYes", [popup] { popup->ClickYes(); });
    NewButton(root, "ButtonClose", BackThroughHome);
    return popup;
}

}  // namespace

BossUIController* Build(Transform* canvas) {
    // Opened before the first object is created and held until the return, so that the panels are
    // linked to each other before it ends.
    engine::World::ConstructionScope scope;
    auto* panel = uibuild::NewPanel<BossUIController>(canvas, "BossHuntPanel", "BOSSHUNT");
    BuildBossPage(panel);
    // The three panels are built on the canvas beside the page, not under it, so they do not
    // depend on the page's own object being shown.
    panel->panelBossInfor = BuildPreview(canvas, panel);
    panel->panelBossReward = BuildBoxPopup(canvas);
    panel->panelSkipBoss = BuildSkipPopup(canvas, panel);
    return panel;
}

}  // namespace BossHuntHomeBuilder
