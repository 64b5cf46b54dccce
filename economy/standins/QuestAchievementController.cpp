/*
 * Registers the panel as THIS and opens it as a page on a chosen tab.
 */
#include "economy/standins/QuestAchievementController.h"

#include "engine/core/ResetHooks.h"
#include "flow/home/ClassStack.h"

engine::Ref<QuestAchievementController> QuestAchievementController::THIS;

ENGINE_RESET_HOOK(QuestAchievementController_THIS, [] { QuestAchievementController::THIS.reset(); });

void QuestAchievementController::OnAwake() { THIS = this; }

void QuestAchievementController::ToggleModeClick(int IdScene) {
    // Set before OpenPanel, so the tab is already known while the page opens.
    idScene = IdScene;
    OpenPanel(ClassStack::kPage, true);
}
