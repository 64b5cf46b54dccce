/*
 * Builds the tournament's home-scene UI in code and connects it to the components that drive it.
 * The bracket page comes first, because its slots, labels and buttons are stored in fields of the
 * bracket, and the two popups then join the same canvas. Button callbacks capture the raw pointer
 * of the component they call, so that component has to outlive its buttons. Only the bracket is
 * returned: it keeps the confirmation popup in a field, while the reward popup is not handed back.
 */
#include "modes/tournament/TouramentHomeBuilder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "modes/tournament/Effect_Tourament.h"
#include "modes/tournament/PopupNewTournament.h"
#include "modes/tournament/PopupRewardTourament.h"
#include "modes/tournament/TouramentController.h"

namespace TouramentHomeBuilder {

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewTerm;
using uibuild::NewText;

// One level of the bracket: a slot per fighter, each with the line it carries on.
template <size_t N>
void BuildLevel(Transform* root, const std::string& name, std::array<engine::Image*, N>& images,
                std::array<GameObject*, N>& lines) {
    // N is deduced from both arrays, so a level whose images and lines differ in length does not
    // compile. Index i means the same place in both: with N = 16 the names run from Slot0 to
    // Slot15, and lines[15] is the line below Slot15.
    Transform* level = Child(root, name)->transform;
    for (size_t i = 0; i < N; ++i) {
        engine::Image* slot = NewImage(level, "Slot" + std::to_string(i));
        images[i] = slot;
        lines[i] = NewImage(slot->transform, "Line")->gameObject;
        // Lines start switched off, so a fresh bracket shows nobody as having advanced.
        lines[i]->SetActive(false);
    }
}

Effect_Tourament* BuildBanner(Transform* root) {
    GameObject* object = Child(root, "EffectTourament");
    auto* banner = object->AddComponent<Effect_Tourament>();
    banner->skeletonGraphic = uibuild::NewBanner(object->transform, "Skeleton", "EffectTourament");
    banner->particleSystem_Win = Child(object->transform, "ParticleWin")->AddComponent<engine::ParticleSystem>();
    // With play on awake off, the win particles do not start together with the page.
    banner->particleSystem_Win->main.playOnAwake = false;
    return banner;
}

PopupNewTournament* BuildNewTournamentPopup(Transform* canvas) {
    auto* popup = uibuild::NewPanel<PopupNewTournament>(canvas, "PopupNewTournament");
    NewButton(popup->transform, "ButtonYes", [popup] { popup->ClickYes(); });
    NewButton(popup->transform, "ButtonNo", [popup] { popup->ClickNo(); });
    return popup;
}

void BuildRewardPopup(Transform* canvas) {
    // Created inactive and activated on the last line, so the component does not wake before its
    // fields are set.
    GameObject* object = Child(canvas, "PopupRewardTourament", false);
    auto* popup = object->AddComponent<PopupRewardTourament>();
    popup->cgThis = object->AddComponent<engine::CanvasGroup>();
    // Hiding goes through the canvas group rather than the object, which lets the popup be active
    // yet unseen once it is built.
    popup->cgThis->SetShown(false);
    Transform* root = object->transform;
    GameObject* gold = Child(root, "RewardGold");
    GameObject* gem = Child(root, "RewardGem");
    // objRewards and txtRewards are parallel: index 0 is gold and index 1 is gem in both, so a new
    // reward has to be added to each at the same position.
    popup->objRewards = {gold, gem};
    popup->txtRewards = {NewText(gold->transform, "TxtGold", "0"), NewText(gem->transform, "TxtGem", "0")};
    popup->objWatchAd = NewButton(root, "BtnWatchAd", [popup] { popup->ShowAds(); })->gameObject;
    popup->objClaim = NewButton(root, "BtnClaim", [popup] { popup->ClosePanel(); })->gameObject;
    // Claim and no-thanks both close the panel and both start hidden; the video button is the one
    // choice visible at first.
    popup->objClaim->SetActive(false);
    popup->objNothanks = NewButton(root, "BtnNothanks", [popup] { popup->ClosePanel(); })->gameObject;
    popup->objNothanks->SetActive(false);
    popup->imgSlider = NewImage(root, "Slider");
    object->SetActive(true);
}

}  // namespace

TouramentController* Build(Transform* canvas) {
    auto* bracket = uibuild::NewPanel<TouramentController>(canvas, "TouramentUIPanel", "TOURNAMENT");
    Transform* root = bracket->transform;
    BuildLevel(root, "Entrants", bracket->img1_16, bracket->objLine1_16);
    BuildLevel(root, "Quarter", bracket->img2_8, bracket->objLine2_8);
    BuildLevel(root, "Semi", bracket->img3_4, bracket->objLine3_4);
    BuildLevel(root, "Final", bracket->img4_2, bracket->objLine4_2);

    bracket->objWinLoseHeader = Child(root, "Header", false);
    bracket->imgWinLose = NewImage(root, "ImgWinLose");
    bracket->imgWinLose->gameObject->SetActive(false);
    bracket->lcWinLose = NewTerm(bracket->objWinLoseHeader->transform, "TxtWinLose");
    bracket->imgChampionWin = NewImage(root, "ImgChampion", bracket->sprAnonymousLeft);
    bracket->objTxtRound = Child(root, "Round");
    bracket->lcRound = NewTerm(bracket->objTxtRound->transform, "TxtRound", "ROUND1_16");
    GameObject* reward = Child(root, "Reward");
    bracket->txtGold = NewText(reward->transform, "TxtGold", "0");
    bracket->txtGem = NewText(reward->transform, "TxtGem", "0");
    bracket->effect_Tourament = BuildBanner(root);

    engine::Button* play = NewButton(root, "BtnPlay", [bracket] { bracket->ButtonPlay(); });
    bracket->lcPlay_Replay = NewTerm(play->transform, "TxtPlay", "FIGHT");
    bracket->objBtnnewTournament =
        NewButton(root, "BtnNewTournament", [bracket] { bracket->ClickNewTourament(); })->gameObject;
    // The field holds the popup component itself, not a canvas group, and is set only after the
    // page's own children exist.
    bracket->cgWarningNewTournament = BuildNewTournamentPopup(canvas);
    BuildRewardPopup(canvas);
    return bracket;
}

}  // namespace TouramentHomeBuilder
