#include "modes/tutorial/TutorialHomeController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shown.h"

namespace {

constexpr const char* kAccepted = "CustomUnlock1";
constexpr const char* kDone = "CustomUnlock2";

}  // namespace

void TutorialHomeController::Awake() {
    if (engine::PlayerPrefs::HasKey(kDone)) {
        engine::Destroy(gameObject);
        return;
    }
    cgThis = GetComponent<engine::CanvasGroup>();
}

void TutorialHomeController::StartTutorial() {
    if (!engine::PlayerPrefs::HasKey(kAccepted) || !cacheBtn) return;
    // Lifted once: a second start would take the lifting layer for the button's own parent.
    if (!cacheParent) {
        cacheParent = cacheBtn->transform->parent();
        if (parentTranform) cacheBtn->transform->SetParent(parentTranform, false);
    }
    SetShown(objClickCustom, true);
    if (cgThis) cgThis->SetShown(true);
}

void TutorialHomeController::ClickCustomBtn() {
    SetShown(objClickCustom, false);
    PutButtonBack();
    SetShown(objConversation, true);
}

void TutorialHomeController::ClickOk() {
    engine::PlayerPrefs::SetInt(kDone, 1);
    engine::PlayerPrefs::Save();
    // The button must not go down with the hint's layer it may still sit in.
    PutButtonBack();
    engine::Destroy(gameObject);
}

void TutorialHomeController::PutButtonBack() {
    if (cacheBtn && cacheParent) cacheBtn->transform->SetParent(cacheParent, false);
    cacheParent = nullptr;
}
