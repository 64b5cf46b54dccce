/*
 * Builds the tutorial's objects for the fight scene and connects them to two components: a
 * TutorialController for the guided part and a WinLoseTutorial for the result. Build creates the
 * controller on an inactive root, hands it to one helper per part to fill its fields, and
 * activates the root at the end. The helpers pass button taps back as lambdas that call the
 * controller, the result component or the virtual input. The step hints and the step buttons are
 * two parallel lists, so their order must stay matched.
 */
#include "modes/tutorial/TutorialSceneBuilder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "fight/FightLayers.h"
#include "fight/PlayerUIInfor.h"
#include "flow/UiBuilder.h"
#include "modes/tutorial/CollisionRange.h"
#include "modes/tutorial/TutorialController.h"
#include "modes/tutorial/WinLoseTutorial.h"

namespace {

using engine::GameObject;
using engine::Transform;

constexpr float kRangeRadius = 0.6f;
constexpr const char* kTypingClip = "soundText";

// clang-format off
const char* const kScriptEntries[] = {
    "TUT_LINE_WELCOME", "TUT_LINE_OPPONENT", "TUT_LINE_CONTROLS", "TUT_LINE_MOVE",
    "",  // walk up to the opponent
    "TUT_LINE_ATTACK",
    "",  // attack
    "TUT_LINE_BLOCK",
    "",  // block its attacks
    "TUT_LINE_DASH",
    "",  // dash
    "TUT_LINE_ENERGY", "TUT_LINE_CHARGE",
    "",  // charge energy
    "TUT_LINE_SHOT",
    "",  // the shot
    "TUT_LINE_ULTIMATE",
    "",  // the ultimate
    "TUT_LINE_OTHERSKILL",
    "",  // the other skill
    "TUT_LINE_TRANFORM",
    "",  // charge to full
    "",  // transform
    "TUT_LINE_END",
};
// clang-format on

const char* const kStepHints[] = {
    "TUT_HINT_MOVE", "TUT_HINT_ATTACK",   "TUT_HINT_BLOCK",      "TUT_HINT_DASH",       "TUT_HINT_CHARGE",
    "TUT_HINT_SHOT", "TUT_HINT_ULTIMATE", "TUT_HINT_OTHERSKILL", "TUT_HINT_CHARGEFULL", "TUT_HINT_TRANFORM",
};

GameObject* Child(Transform* parent, const std::string& name, bool active = true) {
    return uibuild::Child(parent, name, active);
}

engine::Text* Term(Transform* parent, const std::string& name, const std::string& term) {
    engine::Text* text = uibuild::NewText(parent, name);
    text->gameObject->AddComponent<engine::Localize>()->SetTerm(term);
    return text;
}

// A control of the tutorial's own: a tap feeds the virtual input's button of the action.
GameObject* OwnControl(Transform* parent, const std::string& name, const std::string& inputButton) {
    // The name is captured by value because the lambda runs on a later tap, when the string behind
    // the reference parameter may be gone.
    return uibuild::NewButton(parent, name, [inputButton] { engine::VirtualInput::Tap(inputButton); })->gameObject;
}

// The object itself stays active and only its group is set to not shown, so a later SetShown(true)
// on the returned group is enough to reveal it.
engine::CanvasGroup* HiddenGroup(GameObject* object) {
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->SetShown(false);
    return group;
}

// Panel, told marker and prompt start inactive, each with its own switch: activating the panel
// alone does not bring up the marker or the prompt. The lambda's reference is to the component
// itself and not to a local, so it outlives this function and holds for as long as the controller
// exists.
void BuildDialogue(TutorialController& tutorial, Transform* root) {
    GameObject* panel = Child(root, "Conversation", false);
    tutorial.objPanelConversation = panel;
    tutorial.objTold = Child(panel->transform, "Told", false);
    tutorial.txtConversation = uibuild::NewText(panel->transform, "TxtConversation");
    tutorial.btnNextState =
        uibuild::NewButton(panel->transform, "BtnNextState", [&tutorial] { tutorial.SkipTutorial(); });
    GameObject* prompt = Term(tutorial.btnNextState->transform, "TapToContinue", "TUT_TAP_TO_CONTINUE")->gameObject;
    prompt->SetActive(false);
    tutorial.objTapToContinue = prompt;
}

// Fills objStep and objButtonWithStep, which belong together by index: entry 0 is the move hint
// with the joystick's place, entry 3 the dash hint with the HUD's dash image. Both hold ten
// entries, so a step added to one list needs its counterpart at the same position in the other.
void BuildSteps(TutorialController& tutorial, Transform* root, PlayerUIInfor* hud) {
    GameObject* overlay = Child(root, "StepOption", false);
    tutorial.objPanelStepOption = overlay;
    for (const char* hint : kStepHints) {
        GameObject* object = Term(overlay->transform, std::string("Hint_") + hint, hint)->gameObject;
        object->SetActive(false);
        tutorial.objStep.push_back(object);
    }
    // Created after the hints, as the overlay's last child. It stays active itself and so appears
    // and disappears with the overlay.
    tutorial.parentTranform = Child(overlay->transform, "Lifted")->transform;

    Transform* controls = Child(root, "Controls")->transform;
    GameObject* move = Child(controls, "Move");  // where the joystick is
    GameObject* attack = OwnControl(controls, "Att", "Att");
    GameObject* guard = OwnControl(controls, "Defense", "Defense");
    GameObject* charge = OwnControl(controls, "PowerUp", "PowerUp");
    // Takes a pointer to member so that one null check covers each HUD image. A missing HUD or an
    // unset image yields a null entry instead of a shorter list, which keeps later steps at their
    // index.
    auto hudButton = [hud](engine::Image* PlayerUIInfor::*field) -> GameObject* {
        engine::Image* image = hud ? hud->*field : nullptr;
        return image ? image->gameObject : nullptr;
    };
    // The charge control is listed twice, at index 4 for the charge hint and at index 8 for the
    // charge-to-full hint, so two steps share one object.
    tutorial.objButtonWithStep = {
        move,
        attack,
        guard,
        hudButton(&PlayerUIInfor::imgDash),
        charge,
        hudButton(&PlayerUIInfor::imgSkillShoot),
        hudButton(&PlayerUIInfor::imgSkillUltimate),
        hudButton(&PlayerUIInfor::imgSkillAnother),
        charge,
        hudButton(&PlayerUIInfor::imgTranformer),
    };
}

// The skip button only opens the confirmation. Ending the whole tutorial takes the second tap on
// BtnYes, while BtnNo goes back through ClickNoSkip.
void BuildSkip(TutorialController& tutorial, Transform* root) {
    uibuild::NewButton(root, "BtnSkip", [&tutorial] { tutorial.ShowPanelSkip(); });
    GameObject* confirm = Child(root, "ConfirmSkip");
    tutorial.cgConfirmSkip = HiddenGroup(confirm);
    Term(confirm->transform, "TxtConfirm", "TUT_CONFIRM_SKIP");
    uibuild::NewButton(confirm->transform, "BtnYes", [&tutorial] { tutorial.SkipAllTutorial(); });
    uibuild::NewButton(confirm->transform, "BtnNo", [&tutorial] { tutorial.ClickNoSkip(); });
}

void BuildRange(TutorialController& tutorial) {
    // Created without a parent, unlike the canvas objects here, so the root's active state does
    // not reach it. It is therefore switched off separately below and handed over through
    // objRange.
    GameObject* range = GameObject::Create("TutorialRange");
    range->layer = FightLayers::Layer(FightLayers::AttBoxEnemy);  // meets the player's fighter
    auto* circle = range->AddComponent<engine::CircleCollider2D>();
    circle->radius = kRangeRadius;
    circle->isTrigger = true;
    range->AddComponent<CollisionRange>();
    range->SetActive(false);
    tutorial.objRange = range;
}

// The result screen hangs directly under the canvas, beside the tutorial's root, so switching or
// destroying that root leaves it alone. It is kept inactive until both groups, banners and buttons
// exist, because its Awake may register it for use by others.
void BuildResult(Transform* canvas) {
    GameObject* object = Child(canvas, "WinLoseTutorial", false);
    auto* result = object->AddComponent<WinLoseTutorial>();
    GameObject* win = Child(object->transform, "Win");
    result->cgWin = HiddenGroup(win);
    result->skeletonWin = uibuild::NewBanner(win->transform, "SkeletonWin");
    Term(win->transform, "TxtReward", "TUT_RESULT_WIN");
    uibuild::NewButton(win->transform, "BtnClaim", [result] { result->ClickClaimWin(); });
    GameObject* lose = Child(object->transform, "Lose");
    result->cgLose = HiddenGroup(lose);
    result->skeletonLose = uibuild::NewBanner(lose->transform, "SkeletonLose");
    Term(lose->transform, "TxtReward", "TUT_RESULT_LOSE");
    uibuild::NewButton(lose->transform, "BtnClaim", [result] { result->ClickClaimLose(); });
    object->SetActive(true);
}

}  // namespace

// A null hud is accepted: the HUD-backed steps then get null buttons, while the tutorial's own
// controls are built as usual.
void TutorialSceneBuilder::Build(Transform* canvas, PlayerUIInfor* hud) {
    // Set up inactive, so the controller wakes with every field in place.
    GameObject* root = Child(canvas, "Tutorial", false);
    auto* tutorial = root->AddComponent<TutorialController>();
    root->AddComponent<engine::AudioSource>();
    tutorial->soundText = engine::AudioClip::Get(kTypingClip);
    tutorial->stringConversations.assign(std::begin(kScriptEntries), std::end(kScriptEntries));
    // The pause button belongs to the canvas and is looked up by path. If the path is absent,
    // btnPause keeps the value it had.
    if (Transform* pause = canvas->Find("TopBar/BtnPause"))
        tutorial->btnPause = pause->gameObject->GetComponent<engine::Button>();
    BuildDialogue(*tutorial, root->transform);
    BuildSteps(*tutorial, root->transform, hud);
    BuildSkip(*tutorial, root->transform);
    BuildRange(*tutorial);
    // Activates the result object before the root below is activated, so the result screen wakes
    // ahead of the controller.
    BuildResult(canvas);
    root->SetActive(true);
}
