/*
 * Builds the leaderboard panel and the avatar picker in code: objects, texts, buttons and the row
 * templates their lists use. Each builder registers the templates, creates its controller and
 * fills the controller's fields; from then on the controllers do the work, reached through the
 * button callbacks. The leaderboard comes first when both are wanted, because the picker attaches
 * itself to the leaderboard's avatar image. The callbacks keep plain pointers to controllers and
 * cells, which therefore have to live as long as their buttons.
 */
#include "online/leaderboard/LeaderboardBuilder.h"

#include <string>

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
#include "online/leaderboard/PickAvatar/CellView.h"
#include "online/leaderboard/PickAvatar/ScrollController.h"
#include "online/leaderboard/Ranking/CellView.h"
#include "online/leaderboard/Ranking/ScrollController.h"

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewText;

// The two names link a registered template to the list that uses it: the same constant goes into
// RegisterTemplate and into vCellViewPrefab.
const std::string kRankingRow = "UI/RankingRow";
const std::string kAvatarRow = "UI/AvatarRow";
// Used for the cells built into a row and for the picker's numberOfCellsPerRow. The two must
// agree, or the picker would count on a different number of cells than a row has.
constexpr int kAvatarsPerRow = 9;
// This and the next constant set how many rows are in view, not how many a list can hold.
constexpr int kPageRows = 10;
constexpr int kAvatarRowsInView = 3;

// Called by both builders, so either one can be used without the other.
void RegisterRows() {
    engine::Assets::RegisterTemplate(kRankingRow, [](GameObject& root) {
        auto* row = root.AddComponent<UICanvas::Ranking::CellView>();
        Transform* at = row->transform;
        row->imgBgRank = NewImage(at, "ImgBgRank");
        row->imgRank = NewImage(at, "ImgRank");
        row->imgAvatar = NewImage(at, "ImgAvatar");
        row->txtIndex = NewText(at, "TxtIndex");
        row->txtName = NewText(at, "TxtName");
        row->txtName->richText = false;  // another player's name, shown as typed
        row->txtScore = NewText(at, "TxtScore");
    });
    engine::Assets::RegisterTemplate(kAvatarRow, [](GameObject& root) {
        auto* row = root.AddComponent<UICanvas::PickAvatar::CellView>();
        // Makes the cells "Avatar0" to "Avatar8" and adds them to rowCellViews in that order, so a
        // cell's place in the vector matches the number in its name.
        for (int i = 0; i < kAvatarsPerRow; ++i) {
            GameObject* cellObject = Child(row->transform, "Avatar" + std::to_string(i));
            cellObject->AddComponent<engine::CanvasGroup>();
            auto* cell = cellObject->AddComponent<UICanvas::PickAvatar::RowCellView>();
            cell->imgAva = NewImage(cellObject->transform, "ImgAva");
            cell->objChoose = Child(cellObject->transform, "Choose", false);
            auto* button = cellObject->AddComponent<engine::Button>();
            // Captured by value: cell is a loop variable, and each button has to keep the pointer
            // to its own cell.
            button->onClick.AddListener([cell] { cell->SelectedAvatar(); });
            row->rowCellViews.push_back(cell);
        }
    });
}

// The viewport is a height, so callers multiply their row height by the number of rows they want
// in view.
engine::ScrollerController* NewList(Transform* parent, float viewport) {
    auto* list = Child(parent, "List")->AddComponent<engine::ScrollerController>();
    list->SetViewportHeight(viewport);
    return list;
}

}  // namespace

// Builds the board and returns it with its fields set; findMatch is only passed on as the panel
// for finding a match and may be built elsewhere.
UICanvas::Ranking::ScrollController* BuildLeaderboardPanel(Transform* parent, PanelBase* findMatch) {
    RegisterRows();
    auto* board = uibuild::NewPanel<UICanvas::Ranking::ScrollController>(parent, "Ranking", "RANKING");
    Transform* root = board->transform;
    board->objLoading = Child(root, "Loading");
    // Exactly ten rows fit, whatever kRowHeight is, so a change of the row height needs no change
    // here.
    board->vScroller = NewList(root, UICanvas::Ranking::ScrollController::kRowHeight * kPageRows);
    board->vCellViewPrefab = kRankingRow;
    Transform* player = Child(root, "Player")->transform;
    board->txtPlayer = NewText(player, "TxtPlayer");
    board->txtPlayer->richText = false;  // the account's name, as it was typed
    board->imgFlag = NewImage(player, "ImgFlag");
    board->imgPlayerAvatar = NewImage(player, "ImgPlayerAvatar");
    board->txtPoint = NewText(root, "TxtPoint");
    board->txtMyRanking = NewText(root, "TxtMyRanking");
    board->lcPage = uibuild::NewTerm(root, "TxtPage");
    // Placed on the same object as the page term, so that the parameters belong to that text.
    board->paramPage = board->lcPage->gameObject->AddComponent<engine::LocalizationParamsManager>();
    // The buttons' objects are kept, not the buttons, since the fields refer to the whole object.
    board->objNextScorePage = NewButton(root, "BtnNextPage", [board] { board->LoadNextPage(); })->gameObject;
    board->objPrevScorePage = NewButton(root, "BtnPrevPage", [board] { board->LoadPrevPage(); })->gameObject;
    NewButton(root, "BtnFindMatch", [board] { board->ClickFindMatch(); });
    // Closing goes back through the home screen, unlike the picker, which closes itself because it
    // is a popup with its own group.
    NewButton(root, "ButtonClose", BackThroughHome);
    board->panelLoadingFindMatch = findMatch;
    return board;
}

// Both images are optional. A null leaderboard or settings image just means one place less from
// which the picker can be opened.
UICanvas::PickAvatar::ScrollController* BuildAvatarPicker(Transform* parent,
                                                          UICanvas::Ranking::ScrollController* leaderboard,
                                                          engine::Image* settingsAvatar) {
    RegisterRows();
    engine::CanvasGroup* group = uibuild::HiddenGroup(parent, "PickAvatar");
    auto* picker = group->gameObject->AddComponent<UICanvas::PickAvatar::ScrollController>();
    // The group was created with the popup, so it is handed over here instead of being looked up.
    picker->cgThis = group;
    picker->numberOfCellsPerRow = kAvatarsPerRow;
    picker->vScroller =
        NewList(picker->transform, UICanvas::PickAvatar::ScrollController::kRowHeight * kAvatarRowsInView);
    picker->vCellViewPrefab = kAvatarRow;
    NewButton(picker->transform, "BtnConfirm", [picker] { picker->ConfirmChooseAvatar(); });
    NewButton(picker->transform, "BtnClose", [picker] { picker->ClosePanel(); });
    // Makes each existing avatar image a button that opens the picker. The leaderboard is tested
    // before its image is read, and the loop then skips whatever is null.
    for (engine::Image* shown : {leaderboard ? leaderboard->imgPlayerAvatar : nullptr, settingsAvatar}) {
        if (!shown) continue;
        auto* button = shown->gameObject->AddComponent<engine::Button>();
        button->onClick.AddListener([picker] { picker->ShowPanel(); });
    }
    // The picker is given the same two images that open it, and a missing one is passed on as
    // null.
    picker->imgAvatarChange = leaderboard ? leaderboard->imgPlayerAvatar : nullptr;
    picker->imgAvatarChangeSetting = settingsAvatar;
    return picker;
}
