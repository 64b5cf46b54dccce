/*
 * Assembles the PVP lobby in code. Build registers the row template first, then creates the panel
 * and its parts and puts them into the fields of the ScrollController, which reaches them through
 * those fields. Grid rows come from the template, so anything that belongs to a cell is set up in
 * RegisterRow and the fixed parts in Build.
 */
#include "flow/selection/ScrollPVP/ScrollPVPBuilder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/selection/ScrollPVP/ScrollController.h"

namespace ScrollPVPBuilder {

namespace {

using engine::GameObject;
using engine::Transform;
using UICanvas::ScrollPVP::ScrollController;

constexpr int kCellsPerRow = 9;
// At a row height of 156, 25 whole rows fit (25 * 156 = 3900), which is 225 cells at 9 a row if
// the rows have no gaps.
constexpr float kViewport = 4000;  // taller than any roster's grid
const std::string kRow = "Selection/PvpRow";

// A text showing a term whose parameter "value" is filled in.
engine::LocalizationParamsManager* ParamText(Transform* parent, const std::string& name, const std::string& term) {
    engine::Localize* text = uibuild::NewTerm(parent, name);
    // Sits on the same object as the text and is added before the term, so both are in place when
    // the first value is set.
    auto* params = text->gameObject->AddComponent<engine::LocalizationParamsManager>();
    text->SetTerm(term);
    return params;
}

// Both cards use the same terms and differ in object names only: the prefix "lcNpc" gives
// lcNpcName, lcNpcHp and so on.
FighterInfoCard BuildCard(Transform* parent, const std::string& prefix) {
    FighterInfoCard card;
    card.lcName = ParamText(parent, prefix + "Name", "FighterName");
    card.lcParamHP = ParamText(parent, prefix + "Hp", "FighterHp");
    card.lcParamMP = ParamText(parent, prefix + "Mp", "FighterMp");
    card.lcParamATK = ParamText(parent, prefix + "Atk", "FighterAtk");
    card.lcParamCrit = ParamText(parent, prefix + "Crit", "FighterCrit");
    return card;
}

// The VS animation: "Start" once, then "Idle".
engine::SkeletonGraphic* BuildVs(Transform* parent) {
    // The two names must match the ones IEWaitLockStart plays.
    static constexpr const char* kVsData =
        R"({"animations":[{"name":"Start","duration":0.5},{"name":"Idle","duration":1}]})";
    GameObject* object = uibuild::Child(parent, "skeletonGraphicsVS", false);
    auto* skeleton = object->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(engine::SkeletonData::Parse(kVsData, "PVP lobby VS"));
    return skeleton;
}

void RegisterRow() {
    // The lambda captures nothing and works only on the root it is given, so it can run after
    // RegisterRow has returned.
    engine::Assets::RegisterTemplate(kRow, [](GameObject& root) {
        root.name = "Row";
        auto* row = root.AddComponent<UICanvas::ScrollPVP::CellView>();
        for (int i = 0; i < kCellsPerRow; ++i) {
            GameObject* object = uibuild::Child(root.transform, "Cell" + std::to_string(i));
            auto* cell = object->AddComponent<UICanvas::ScrollPVP::RowCellView>();
            cell->button = object->AddComponent<engine::Button>();
            // The pointer is captured by value, since the local variable ends with each pass of
            // the loop. Button and cell sit on the same object.
            cell->button->onClick.AddListener([cell] { cell->OnSelectChar(); });
            cell->containObject = uibuild::Child(object->transform, "Content");
            // Picture, lock and marker hang under this one object, so they can be hidden together
            // while the cell and its button stay.
            Transform* content = cell->containObject->transform;
            cell->imgAva = uibuild::NewImage(content, "imgAva");
            cell->objLock = uibuild::Child(content, "objLock", false);
            cell->objPlayerChoose = uibuild::Child(content, "objPlayerChoose", false);
            // Cells are added from left to right, so position 0 in the list is "Cell0" and
            // position 8 is "Cell8".
            row->rowCellViews.push_back(cell);
        }
    });
}

}  // namespace

ScrollController* Build(Transform* canvas) {
    // Lives until the return, so it spans the creation of the objects and the filling of the
    // fields.
    engine::World::ConstructionScope scope;
    RegisterRow();
    auto* screen = uibuild::NewPanel<ScrollController>(canvas, "ScrollPVP", "PVP");
    Transform* root = screen->transform;
    screen->vScroller = uibuild::Child(root, "Grid")->AddComponent<engine::ScrollerController>();
    screen->vScroller->SetViewportHeight(kViewport);
    // Must be the name the template was registered under; kRow serves both places.
    screen->vCellViewPrefab = kRow;
    screen->objTopPanel = uibuild::Child(root, "objTopPanel");
    screen->imgFlagUser = uibuild::NewImage(root, "imgFlagUser");
    screen->txtUserName_Real = uibuild::NewText(root, "txtUserName_Real");
    screen->paramUserScore = ParamText(root, "paramUserScore", "PVPPOINTS");
    screen->imgFlagNPC = uibuild::NewImage(root, "imgFlagNPC");
    screen->txtNpcName_Real = uibuild::NewText(root, "txtNpcName_Real");
    screen->paramNpcScore = ParamText(root, "paramNpcScore", "PVPPOINTS");
    screen->txtCountDownTime = uibuild::NewText(root, "txtCountDownTime");
    // Both overlays start hidden: CheckTimeCountDown shows this one, and IEWaitLockStart swaps it
    // for objLockStart.
    screen->objLoadingNPC = uibuild::Child(root, "objLoadingNPC", false);
    screen->objLockStart = uibuild::Child(root, "objLockStart", false);
    screen->skeletonGraphicsVS = BuildVs(root);
    screen->skeletonPlayer = uibuild::Child(root, "skeletonPlayer")->AddComponent<engine::SkeletonGraphic>();
    screen->skeletonNpc = uibuild::Child(root, "skeletonNpc")->AddComponent<engine::SkeletonGraphic>();
    screen->playerCard = BuildCard(root, "lcPlayer");
    screen->npcCard = BuildCard(root, "lcNpc");
    return screen;
}

}  // namespace ScrollPVPBuilder
