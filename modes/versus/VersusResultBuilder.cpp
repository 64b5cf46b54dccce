/*
 * Builds the versus result screen as three groups, win, revive and lose, under one root that
 * carries the WinLoseVersusController. Each helper creates its group hidden, stores in the
 * controller the parts it has to change later, and wires the buttons to the controller's methods.
 */
#include "modes/versus/VersusResultBuilder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "modes/versus/WinLoseVersusController.h"

namespace VersusResultBuilder {

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::HiddenGroup;
using uibuild::NewBanner;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewText;

void BuildWin(WinLoseVersusController& screen, Transform* root) {
    // The lambdas copy this pointer, so they hold the component's address and do not depend on the
    // helper's parameters after it returns.
    WinLoseVersusController* self = &screen;
    screen.cgWin = HiddenGroup(root, "Win");
    Transform* panel = screen.cgWin->transform;
    screen.skeletonWin = NewBanner(panel, "SkeletonWin");
    screen.txtRewardGold = NewText(Child(panel, "RewardGold")->transform, "TxtGold", "0");
    screen.txtRewardGem = NewText(Child(panel, "RewardGem")->transform, "TxtGem", "0");
    screen.objClaim = NewButton(panel, "BtnClaim", [self] { self->ClickClaim(); })->gameObject;
    // The claim button and the no-thanks button below both start inactive and both call
    // ClickClaim, so whichever is activated later leads to the same claim.
    screen.objClaim->SetActive(false);

    GameObject* offer = Child(panel, "WatchVideo");
    // The offer has a group of its own inside the win group, so it can be shown or hidden while
    // the rewards around it stay visible.
    screen.cgButtonWatchVideo = offer->AddComponent<engine::CanvasGroup>();
    screen.btnWatchAdsDoubleResource =
        NewButton(offer->transform, "BtnWatch", [self] { self->ShowAdsIncreaseResource(); });
    screen.imgSliderWaitX3 = NewImage(offer->transform, "SliderWait");
    screen.objNoThanks = NewButton(offer->transform, "BtnNoThanks", [self] { self->ClickClaim(); })->gameObject;
    screen.objNoThanks->SetActive(false);
}

// Only the group and the slider are kept in fields; the two buttons are reached through their
// callbacks alone.
void BuildRevive(WinLoseVersusController& screen, Transform* root) {
    WinLoseVersusController* self = &screen;
    screen.cgRevive = HiddenGroup(root, "Revive");
    Transform* panel = screen.cgRevive->transform;
    NewButton(panel, "BtnWatch", [self] { self->ShowAdRevive(); });
    NewButton(panel, "BtnNo", [self] { self->ClickBtnNoRevive(); });
    screen.imgSliderRevive = NewImage(panel, "Slider");
}

void BuildLose(WinLoseVersusController& screen, Transform* root) {
    WinLoseVersusController* self = &screen;
    screen.cgLose = HiddenGroup(root, "Lose");
    Transform* panel = screen.cgLose->transform;
    screen.skeletonLose = NewBanner(panel, "SkeletonLose");
    NewButton(panel, "BtnReplay", [self] { self->ReplayClick(); });
    NewButton(panel, "BtnQuit", [self] { self->QuitVersus(); });
}

}  // namespace

// The root is active when this returns, but the three groups are still hidden, so the caller gets
// a screen that shows nothing yet.
WinLoseVersusController* Build(Transform* canvas) {
    // Built inactive, so that the screen wakes with its fields in place.
    GameObject* root = Child(canvas, "WinLoseVersus", false);
    auto* screen = root->AddComponent<WinLoseVersusController>();
    BuildWin(*screen, root->transform);
    BuildRevive(*screen, root->transform);
    BuildLose(*screen, root->transform);
    root->SetActive(true);
    return screen;
}

}  // namespace VersusResultBuilder
