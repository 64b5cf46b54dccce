/*
 * Builds the PVP result screen in code and wires it to its WinLosePVP component. Build creates an
 * inactive root, has BuildWin and BuildLose add the two views and store their parts in the
 * component's fields, then activates the root. The buttons call straight back into the component,
 * which does all the showing, paying and leaving.
 */
#include "modes/pvp/PvpResultBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "flow/UiBuilder.h"
#include "modes/pvp/WinLosePVP.h"

namespace PvpResultBuilder {

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::HiddenGroup;
using uibuild::NewBanner;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewTerm;
using uibuild::NewText;

// Returns the parameters component instead of the text, because the screen only feeds named values
// into the term, such as "addPoint" on the win side and "value" on the loss side.
engine::LocalizationParamsManager* ScoreText(Transform* parent, const std::string& name, const std::string& term) {
    engine::Localize* text = NewTerm(parent, name);
    auto* params = text->gameObject->AddComponent<engine::LocalizationParamsManager>();
    text->SetTerm(term);
    return params;
}

void BuildWin(WinLosePVP& screen, Transform* root) {
    // The button callbacks run long after this function returns, so they hold a copy of the
    // component's pointer; the component must live as long as the buttons.
    WinLosePVP* self = &screen;
    screen.cgWin = HiddenGroup(root, "Win");
    Transform* panel = screen.cgWin->transform;
    screen.skeletonWin = NewBanner(panel, "SkeletonWin");
    screen.txtScoreWin = ScoreText(panel, "TxtScoreWin", "PVPSCOREWIN");
    screen.txtRewardGold = NewText(Child(panel, "RewardGold")->transform, "TxtGold", "0");
    screen.txtRewardGem = NewText(Child(panel, "RewardGem")->transform, "TxtGem", "0");

    GameObject* offer = Child(panel, "WatchVideo");
    // The offer has its own group, so it can be hidden after the video while the rest of the win
    // view stays.
    screen.cgButtonWatchVideo = offer->AddComponent<engine::CanvasGroup>();
    screen.btnWatchAdsDoubleResource =
        NewButton(offer->transform, "BtnWatch", [self] { self->ShowAdsIncreaseResource(); });
    screen.imgSliderWaitX3 = NewImage(offer->transform, "SliderWait");
    screen.objNoThanks = NewButton(offer->transform, "BtnNoThanks", [self] { self->ClickClaim(); })->gameObject;
    // Starts hidden; the screen passes it to its wait routine, so declining is not offered at
    // once.
    screen.objNoThanks->SetActive(false);

    // Built inactive, since leaving is offered only after ClickClaim has paid and shown this
    // group.
    screen.objClaim = Child(panel, "Claim", false);
    NewButton(screen.objClaim->transform, "BtnHome", [self] { self->GoHome(); });
    NewButton(screen.objClaim->transform, "BtnFindMatch", [self] { self->FindMatch(); });
}

void BuildLose(WinLosePVP& screen, Transform* root) {
    WinLosePVP* self = &screen;
    screen.cgLose = HiddenGroup(root, "Lose");
    Transform* panel = screen.cgLose->transform;
    screen.skeletonLose = NewBanner(panel, "SkeletonLose");
    screen.txtScoreLose = ScoreText(panel, "TxtScoreLose", "PVPSCORELOSE");
    NewButton(panel, "BtnReplay", [self] { self->ReplayClick(); });
    NewButton(panel, "BtnQuit", [self] { self->QuitVersus(); });
}

}  // namespace

WinLosePVP* Build(Transform* canvas) {
    // Built inactive, so that the screen wakes with its fields in place.
    GameObject* root = Child(canvas, "WinLosePVP", false);
    auto* screen = root->AddComponent<WinLosePVP>();
    BuildWin(*screen, root->transform);
    BuildLose(*screen, root->transform);
    // Awake can switch the root off again when the fight is not a PVP one; the pointer is returned
    // either way.
    root->SetActive(true);
    return screen;
}

}  // namespace PvpResultBuilder
