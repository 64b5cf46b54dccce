/*
 * Assembles the home hint's object tree in code and wires it into one TutorialHomeController,
 * which is returned to the caller. The root is switched on last, because the controller's Awake
 * reads components from the same object and may destroy it when the hint was already finished.
 */
#include "modes/tutorial/TutorialHomeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "modes/tutorial/TutorialHomeController.h"

TutorialHomeController* TutorialHomeBuilder::Build(engine::Transform* canvas, engine::Transform* customButton) {
    // Set up inactive, so the hint wakes with every field in place.
    engine::GameObject* root = uibuild::Child(canvas, "TutorialHome", false);
    root->AddComponent<engine::CanvasGroup>()->SetShown(false);
    auto* hint = root->AddComponent<TutorialHomeController>();
    if (customButton) {
        hint->cacheBtn = customButton->gameObject;
    } else {
        // The hint is still built in this case: cacheBtn stays null, and StartTutorial returns
        // early on a null cacheBtn, so neither pointer nor overlay appears.
        engine::Log::Error("Home hint: no custom hero button to point at");
    }
    hint->parentTranform = uibuild::Child(root->transform, "Lifted")->transform;
    hint->objClickCustom = uibuild::Child(root->transform, "ClickCustom", false);
    engine::GameObject* dialogue = uibuild::Child(root->transform, "Conversation", false);
    uibuild::NewText(dialogue->transform, "TxtConversation")
        ->gameObject->AddComponent<engine::Localize>()
        ->SetTerm("TUT_HOME_CUSTOM");
    uibuild::NewButton(dialogue->transform, "BtnOk", [hint] { hint->ClickOk(); });
    hint->objConversation = dialogue;
    root->SetActive(true);
    return hint;
}
