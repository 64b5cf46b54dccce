/*
 * Assembles the three fighter screens and their popups as object trees under one canvas, putting
 * the widgets into the components' public fields and tying the buttons to their handlers. Row
 * templates are registered first under string keys, and each screen's grid names its template by
 * that key. The popups come next, because the screens and some of the popups store pointers to
 * them. One set of popups is handed to all three builders, so a change to a shared popup reaches
 * each screen that holds it. The click handlers here just forward to methods of the cells, screens
 * and popups.
 */
#include "flow/selection/SelectionPanelsBuilder.h"

#include <functional>
#include <string>
#include <vector>

#include "economy/gift/PanelGift.h"
#include "economy/popups/PopupLayouts.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "fight/PowerBoostUI.h"
#include "flow/UiBuilder.h"
#include "flow/selection/PopupConfirm.h"
#include "modes/versus/PopupTrialUnlockVersusBuilder.h"

namespace {

constexpr int kCellsPerRow = 9;
// At the versus screen's row height of 170 this takes 23 full rows (3910), not counting any gaps,
// which is 207 cells at nine a row. A longer roster would need a larger value to keep its last
// rows live.
constexpr float kViewport = 4000;  // taller than any roster's grid

// Each key is used twice, in RegisterRows and as a screen's vCellViewPrefab, and the row type
// registered under it must be the one that screen's grid expects.
const std::string kChooseRow = "Selection/ChooseFighterRow";
const std::string kVersusRow = "Selection/VersusRow";
const std::string kCollectionRow = "Selection/CollectionRow";

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return uibuild::Child(parent->transform, name);
}

// An inactive object can still be given children, so BuildDifficulty and BuildBoostLayout fill
// such an object after it is switched off.
engine::GameObject* Hidden(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = Child(parent, name);
    object->SetActive(false);
    return object;
}

engine::Text* NewText(engine::GameObject* parent, const std::string& name) {
    return uibuild::NewText(parent->transform, name);
}

// A text showing a term, with the term's parameters beside it.
engine::LocalizationParamsManager* ParamText(engine::GameObject* parent, const std::string& name,
                                             const std::string& term) {
    engine::Text* text = NewText(parent, name);
    auto* params = text->gameObject->AddComponent<engine::LocalizationParamsManager>();
    text->gameObject->AddComponent<engine::Localize>()->SetTerm(term);
    return params;
}

engine::Localize* TermText(engine::GameObject* parent, const std::string& name, const std::string& term = "") {
    engine::Localize* localize = NewText(parent, name)->gameObject->AddComponent<engine::Localize>();
    if (!term.empty()) localize->SetTerm(term);
    return localize;
}

engine::Button* NewButton(engine::GameObject* parent, const std::string& name, std::function<void()> onClick) {
    return uibuild::NewButton(parent->transform, name, std::move(onClick));
}

// A panel object with its opacity group, hidden until the panel stack shows it.
template <class T>
T* NewPanel(engine::Transform* canvas, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, canvas);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->SetShown(false);
    return object->AddComponent<T>();
}

// The prefix keeps names apart when one screen has two cards: "lcPlayer" gives lcPlayerName and
// lcPlayerHp, "lcNpc" gives lcNpcName and lcNpcHp, while a screen with a single card passes "lc".
// The terms are the same for every card, so cards differ in their parameters alone.
FighterInfoCard BuildCard(engine::GameObject* parent, const std::string& prefix) {
    FighterInfoCard card;
    card.lcName = ParamText(parent, prefix + "Name", "FighterName");
    card.lcParamHP = ParamText(parent, prefix + "Hp", "FighterHp");
    card.lcParamMP = ParamText(parent, prefix + "Mp", "FighterMp");
    card.lcParamATK = ParamText(parent, prefix + "Atk", "FighterAtk");
    card.lcParamCrit = ParamText(parent, prefix + "Crit", "FighterCrit");
    return card;
}

// Leaves the label without a term or parameters, since both depend on the fighter;
// UnlockButton::Show sets them. The label is a child of the button's object, so hiding the button
// hides it too.
UnlockButton BuildUnlockButton(engine::GameObject* parent, std::function<void()> onClick) {
    UnlockButton unlock;
    unlock.btnPrice = NewButton(parent, "ButtonPrice", std::move(onClick));
    engine::GameObject* label = unlock.btnPrice->gameObject;
    engine::Text* text = NewText(label, "lcUnlock");
    unlock.lcParamUnlock = text->gameObject->AddComponent<engine::LocalizationParamsManager>();
    unlock.lcUnlock = text->gameObject->AddComponent<engine::Localize>();
    return unlock;
}

DifficultyBlock BuildDifficulty(engine::GameObject* parent, std::function<void()> prev, std::function<void()> next) {
    DifficultyBlock block;
    block.lcMode = TermText(parent, "lcMode");
    block.txtRewardGold = NewText(parent, "txtRewardGold");
    block.txtRewardGem = NewText(parent, "txtRewardGem");
    block.objModePrev = NewButton(parent, "ClickPrevMode", std::move(prev))->gameObject;
    block.objModeNext = NewButton(parent, "ClickNextMode", std::move(next))->gameObject;
    return block;
}

// The grid takes the screen's right side, below the top bar; the screen's other parts make
// the default column on the left.
engine::ScrollerController* BuildGrid(engine::GameObject* screen) {
    auto* scroller = Child(screen, "Grid")->AddComponent<engine::ScrollerController>();
    scroller->SetViewportHeight(kViewport);
    uibuild::PlaceBelowTopBar(screen);
    // The anchors run from 0.45 to 1 across the screen object, so the grid gets the right 55
    // percent of its width. The height follows the screen, which the line above has placed.
    uibuild::Place(scroller->gameObject, engine::UiPlacement::Span({0.45f, 0}, {1, 1}, 8));
    return scroller;
}

// The shared parts of a cell: its tap, the content with avatar, lock and unlock-type badge.
void BuildCellParts(FighterCellView* cell) {
    engine::GameObject* root = cell->gameObject;
    cell->button = root->AddComponent<engine::Button>();
    cell->button->onClick.AddListener([cell] { cell->OnSelectChar(); });
    cell->containObject = Child(root, "Content");
    cell->imgAva = Child(cell->containObject, "imgAva")->AddComponent<engine::Image>();
    cell->objLock = Hidden(cell->containObject, "objLock");
    cell->imgTypeCollection = Child(cell->containObject, "imgTypeCollection")->AddComponent<engine::Image>();
}

// Registers a function that builds one row with its cells. extras adds the parts that differ
// between the screens' cells; it is captured by copy because the function can run after
// RegisterRow has returned, when a reference to the parameter would dangle.
template <class CellViewT>
void RegisterRow(const std::string& key, std::function<void(typename CellViewT::Cell*)> extras) {
    engine::Assets::RegisterTemplate(key, [extras](engine::GameObject& root) {
        root.name = "Row";
        auto* row = root.AddComponent<CellViewT>();
        for (int i = 0; i < kCellsPerRow; ++i) {
            auto* cell = Child(&root, "Cell" + std::to_string(i))->AddComponent<typename CellViewT::Cell>();
            // The shared parts come first because extras hangs its marks under containObject,
            // which BuildCellParts creates.
            BuildCellParts(cell);
            extras(cell);
            row->rowCellViews.push_back(cell);
        }
    });
}

void RegisterRows() {
    RegisterRow<UICanvas::ChooseFighter::CellView>(kChooseRow, [](UICanvas::ChooseFighter::RowCellView* cell) {
        cell->objPlayerChoose = Hidden(cell->containObject, "objPlayerChoose");
    });
    RegisterRow<UICanvas::ScrollVesus::CellView>(kVersusRow, [](UICanvas::ScrollVesus::RowCellView* cell) {
        cell->objPlayerChoose = Hidden(cell->containObject, "objPlayerChoose");
        cell->objCompsChoose = Hidden(cell->containObject, "objCompsChoose");
        cell->objTrialAds = Hidden(cell->containObject, "objTrialAds");
    });
    RegisterRow<UICanvas::Collections::CellView>(kCollectionRow, [](UICanvas::Collections::RowCellView* cell) {
        cell->imgPlayerChoose = Child(cell->containObject, "imgPlayerChoose")->AddComponent<engine::Image>();
        // This mark is hidden by disabling its image, while the marks of the other two screens are
        // inactive objects. Code that shows it must enable the image; activating the object alone
        // would change nothing.
        cell->imgPlayerChoose->SetEnabled(false);
    });
}

struct SharedPopups {
    PopupConfirm* confirm = nullptr;
    PopupNotEnoughMoney* notEnoughMoney = nullptr;
    PopupUnlockCharacter* unlockCharacter = nullptr;
    PopupTrialUnlockVersus* trialUnlockVersus = nullptr;
    PanelGift* gift = nullptr;
    engine::CanvasGroup* powerBoost = nullptr;
};

// One layout of the boost panel: per boost the button that offers its video ("Watch<i>")
// and the mark that shows it taken ("Used<i>", hidden until then).
void BuildBoostLayout(engine::GameObject* layout, PowerBoostUI* panel, std::vector<engine::GameObject*>& watchs,
                      std::vector<engine::GameObject*>& useds) {
    for (int i = 0; i < 3; ++i) {
        const std::string index = std::to_string(i);
        // i is captured by value, so each button keeps its own boost number. Both lists are filled
        // in the same pass, so if they start empty, watchs[i] and useds[i] belong to the boost
        // that ShowAdPowerBoost(i) offers.
        watchs.push_back(NewButton(layout, "Watch" + index, [panel, i] { panel->ShowAdPowerBoost(i); })->gameObject);
        useds.push_back(Hidden(layout, "Used" + index));
    }
}

SharedPopups BuildPopups(engine::Transform* canvas, PanelGift* gift) {
    SharedPopups popups;
    // The celebration popup is made first since the confirmation stores a pointer to it. The
    // confirmation and not-enough-money popups must in turn exist before the trial popup, which is
    // given both.
    popups.unlockCharacter = BuildPopupUnlockCharacter(canvas);

    popups.confirm = NewPanel<PopupConfirm>(canvas, "PopupConfirm");
    popups.confirm->lcInfor = ParamText(popups.confirm->gameObject, "lcInfor", "CONFIRMUNLOCK");
    popups.confirm->popupUnlockCharacter = popups.unlockCharacter;
    NewButton(popups.confirm->gameObject, "ConfirmUnlock", [p = popups.confirm] { p->ConfirmUnlock(); });

    popups.notEnoughMoney = BuildPopupNotEnoughMoney(canvas);

    popups.trialUnlockVersus = BuildPopupTrialUnlockVersus(canvas, popups.confirm, popups.notEnoughMoney);

    // A panel passed in is shared as it is; otherwise one is made here, so the screens are given a
    // gift panel in either case.
    popups.gift = gift ? gift : NewPanel<PanelGift>(canvas, "PanelGift");

    engine::GameObject* boost = engine::GameObject::Create("cgPowerBoost", canvas);
    popups.powerBoost = boost->AddComponent<engine::CanvasGroup>();
    popups.powerBoost->SetShown(false);
    auto* boostUi = boost->AddComponent<PowerBoostUI>();
    BuildBoostLayout(boost, boostUi, boostUi->objWatchs, boostUi->objUseds);
    // The story layout is the story map's; the versus screen keeps it hidden.
    BuildBoostLayout(Hidden(boost, "Story"), boostUi, boostUi->objWatchStory, boostUi->objUsedStory);
    NewButton(boost, "Fight", [boostUi] { boostUi->Fight(); });
    return popups;
}

UICanvas::ChooseFighter::ScrollController* BuildChooseFighter(engine::Transform* canvas, const SharedPopups& popups) {
    using UICanvas::ChooseFighter::ScrollController;
    auto* screen = NewPanel<ScrollController>(canvas, "ChooseFighter");
    engine::GameObject* root = screen->gameObject;
    screen->vScroller = BuildGrid(root);
    screen->vCellViewPrefab = kChooseRow;
    screen->card = BuildCard(root, "lc");
    screen->unlock = BuildUnlockButton(root, [screen] { screen->ButtonPrice(); });
    screen->skeletonPlayer = Child(root, "skeletonPlayer")->AddComponent<engine::SkeletonGraphic>();
    screen->m_PopupConfirm = popups.confirm;
    screen->m_PopupNotEnoughMoney = popups.notEnoughMoney;
    screen->m_PopupUnlockCharacter = popups.unlockCharacter;
    screen->btnGo = NewButton(root, "ButtonGo", [screen] { screen->ButtonGo(); });
    screen->objBtnNotFight = NewButton(root, "ClickNotFight", [screen] { screen->ClickNotFight(); })->gameObject;
    screen->objBtnNotFight->SetActive(false);
    screen->txtNotUnlock = NewText(screen->objBtnNotFight, "txtNotUnlock");
    // Only the alpha is cleared, so the text keeps its colour and can be brought back by raising
    // the alpha alone.
    screen->txtNotUnlock->color.a = 0;
    screen->objReward_Mode = Hidden(root, "objReward_Mode");
    // The block hangs under objReward_Mode, which starts inactive, so the mode name, rewards and
    // arrows appear and vanish together. The versus screen puts its block on the root, where it
    // shows with the screen.
    screen->modeBlock = BuildDifficulty(
        screen->objReward_Mode, [screen] { screen->ClickPrevMode(); }, [screen] { screen->ClickNextMode(); });
    return screen;
}

UICanvas::ScrollVesus::ScrollController* BuildVersus(engine::Transform* canvas, const SharedPopups& popups) {
    using UICanvas::ScrollVesus::ScrollController;
    auto* screen = NewPanel<ScrollController>(canvas, "ScrollVesus");
    engine::GameObject* root = screen->gameObject;
    screen->vScroller = BuildGrid(root);
    screen->vCellViewPrefab = kVersusRow;
    screen->skeletonPlayer = Child(root, "skeletonPlayer")->AddComponent<engine::SkeletonGraphic>();
    screen->skeletonNpc = Child(root, "skeletonNpc")->AddComponent<engine::SkeletonGraphic>();
    screen->playerCard = BuildCard(root, "lcPlayer");
    screen->npcCard = BuildCard(root, "lcNpc");
    screen->popupTrialUnlockVersus = popups.trialUnlockVersus;
    screen->popupUnlockCharacter = popups.unlockCharacter;
    screen->panelGift = popups.gift;
    screen->lcInfor = TermText(root, "lcInfor");
    screen->objTrial = Child(root, "objTrial");
    screen->txtTrialInfor = NewText(screen->objTrial, "txtTrialInfor");
    screen->objFight = NewButton(root, "ButtonFight", [screen] { screen->ButtonFight(); })->gameObject;
    // Fight starts hidden to match a screen on which no fighter has been picked yet. Below,
    // objChoosePlayer starts visible and objChooseNpc hidden, in step with isChoosePlayer being
    // true at first.
    screen->objFight->SetActive(false);
    screen->lcPickRepick =
        TermText(NewButton(root, "ClickPick", [screen] { screen->ClickPick(); })->gameObject, "lcPickRepick", "Pick");
    screen->cgPowerBoost = popups.powerBoost;
    screen->objChoosePlayer = Child(root, "objChoosePlayer");
    screen->objChooseNpc = Hidden(root, "objChooseNpc");
    screen->modeBlock = BuildDifficulty(
        root, [screen] { screen->ClickPrevMode(); }, [screen] { screen->ClickNextMode(); });
    return screen;
}

UICanvas::Collections::ScrollController* BuildCollections(engine::Transform* canvas, const SharedPopups& popups) {
    using UICanvas::Collections::ScrollController;
    // This screen gets no difficulty block and no button that starts a fight. It shares the
    // confirmation, not-enough-money and celebration popups with the fighter selection, so a
    // popup's content must be set before each opening and can't be assumed from what it last
    // showed.
    auto* screen = NewPanel<ScrollController>(canvas, "Collections");
    engine::GameObject* root = screen->gameObject;
    screen->vScroller = BuildGrid(root);
    screen->vCellViewPrefab = kCollectionRow;
    screen->card = BuildCard(root, "lc");
    screen->unlock = BuildUnlockButton(root, [screen] { screen->ButtonPrice(); });
    screen->skeletonPlayer = Child(root, "skeletonPlayer")->AddComponent<engine::SkeletonGraphic>();
    screen->m_PopupConfirm = popups.confirm;
    screen->m_PopupNotEnoughMoney = popups.notEnoughMoney;
    screen->m_PopupUnlockCharacter = popups.unlockCharacter;
    screen->panelGift = popups.gift;
    NewButton(root, "OpenPanelGift", [screen] { screen->OpenPanelGift(); });
    return screen;
}

}  // namespace

SelectionPanels BuildSelectionPanels(engine::Transform* canvas, PanelGift* gift) {
    // The scope object lives until the function returns, so everything built below, popups and
    // screens alike, is built inside it.
    engine::World::ConstructionScope scope;
    RegisterRows();
    const SharedPopups popups = BuildPopups(canvas, gift);
    SelectionPanels panels;
    panels.chooseFighter = BuildChooseFighter(canvas, popups);
    panels.versus = BuildVersus(canvas, popups);
    panels.collections = BuildCollections(canvas, popups);
    return panels;
}
