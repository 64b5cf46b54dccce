#include "modes/survival/SurvivalFightBuilder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "modes/survival/WinLoseSurvivalController.h"

namespace SurvivalFightBuilder {

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::HiddenGroup;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewTerm;
using uibuild::NewText;

void BuildPickSkill(WinLoseSurvivalController& screen, Transform* root) {
    WinLoseSurvivalController* self = &screen;
    engine::CanvasGroup* offer = HiddenGroup(root, "PickSkill");
    screen.cgPickSkill = offer;
    Transform* panel = offer->transform;
    for (size_t slot = 0; slot < screen.imgSkills.size(); ++slot) {
        Transform* skill = Child(panel, "Skill" + std::to_string(slot))->transform;
        screen.imgSkills[slot] = NewImage(skill, "ImgSkill");
        screen.txtDescriptionSkills[slot] = NewTerm(skill, "TxtDescription");
    }
    NewButton(panel, "BtnWatch", [self] { self->ShowAdsPickSkill(); });
    screen.imgSliderPickSkill = NewImage(panel, "SliderWait");
    screen.objNoThanks = NewButton(panel, "BtnNoThanks", [self] { self->ClosePanelPickSkill(); })->gameObject;
    screen.objNoThanks->SetActive(false);
}

void BuildLose(WinLoseSurvivalController& screen, Transform* root) {
    WinLoseSurvivalController* self = &screen;
    engine::CanvasGroup* lose = HiddenGroup(root, "Lose");
    screen.cgLose = lose;
    Transform* panel = lose->transform;
    screen.skeletonLose = uibuild::NewBanner(panel, "SkeletonLose");
    engine::Localize* kills = NewTerm(panel, "TxtKill", "SURVIVAL_KILLS");
    screen.lcParamBestKill = kills->gameObject->AddComponent<engine::LocalizationParamsManager>();
    screen.txtRewardGold = NewText(panel, "TxtGold", "0");
    screen.txtRewardGem = NewText(panel, "TxtGem", "0");

    screen.objRewardX3 = Child(panel, "RewardX3");
    Transform* offer = screen.objRewardX3->transform;
    NewButton(offer, "BtnWatch", [self] { self->ShowAdsIncreaseResource(); });
    screen.imgSliderWaitX3 = NewImage(offer, "SliderWait");
    screen.objNoThanksX3 = NewButton(offer, "BtnNoThanks", [self] { self->ClickClaim(); })->gameObject;
    screen.objNoThanksX3->SetActive(false);

    // The final buttons credit a run not yet credited, as every way out does.
    screen.objResult = Child(panel, "Result", false);
    NewButton(screen.objResult->transform, "BtnHome", [self] { self->HomeClick(); });
    NewButton(screen.objResult->transform, "BtnReplay", [self] { self->ReplayClick(); });
}

}  // namespace

void BuildResult(Transform* canvas) {
    // Built inactive, so that the screen wakes with its fields in place.
    GameObject* root = Child(canvas, "WinLoseSurvival", false);
    auto* screen = root->AddComponent<WinLoseSurvivalController>();
    BuildPickSkill(*screen, root->transform);
    BuildLose(*screen, root->transform);
    root->SetActive(true);
}

}  // namespace SurvivalFightBuilder
