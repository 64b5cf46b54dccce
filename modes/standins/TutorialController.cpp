/*
 * Publishes the component as THIS and, when the tutorial is started, records that and hands
 * control at once to GameManager's ShowFightTutorial. Without a GameManager, only the record and
 * the log line remain.
 */
#include "modes/standins/TutorialController.h"

#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "flow/GameManager.h"

engine::Ref<TutorialController> TutorialController::THIS;

ENGINE_RESET_HOOK(TutorialController_THIS, [] { TutorialController::THIS.reset(); });

void TutorialController::Awake() { THIS = this; }

void TutorialController::StartTutorial() {
    calls.push_back("StartTutorial");
    engine::Log::Info("Tutorial: guided part skipped");
    if (GameManager* manager = GameManager::THIS.get()) manager->ShowFightTutorial();
}

void TutorialController::ClickNoSkip() { calls.push_back("ClickNoSkip"); }
