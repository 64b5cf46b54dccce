/*
 * Forwards the selection screens' requests to the home menu, sound manager, loading overlay, data
 * hub and match-kind holder. Apart from the sounds, each target is looked up in its ObjectPooling
 * slot on every call and not kept, so a slot filled or emptied between two calls takes effect at
 * once.
 */
#include "flow/selection/SelectionServices.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "flow/SoundManager.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/LoadingScene.h"
#include "flow/loading/ManagerFightMode.h"

namespace {

// call is used for the log text alone. The result can be null, so callers test it before use.
MainMenuCanvas* Home(const char* call) {
    MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    if (!home) engine::Log::Error(std::string("Selection: no home screen for ") + call);
    return home;
}

}  // namespace

ObjectPooling* SelectionServices::Hub() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) engine::Log::Error("Selection: no data hub registered");
    return hub;
}

FightMode SelectionServices::CurrentFightMode() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) return holder->fightMode;
    engine::Log::Error("Selection: no match-kind holder; taken as no mode");
    // A caller can't tell this fallback from a holder that is really set to None, except by the
    // log.
    return FightMode::None;
}

void SelectionServices::PlayClick() { SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup); }

void SelectionServices::PlayLightEffect() { SoundManager::PlayRegisteredFX(&SoundManager::lightEffect); }

void SelectionServices::BackClick() {
    if (MainMenuCanvas* home = Home("BackClick")) home->BackClick();
}

void SelectionServices::OpenSpinPanel() {
    if (MainMenuCanvas* home = Home("OpenSpinPanel")) home->OpenSpinPanel();
}

void SelectionServices::ClickDailyReward() {
    if (MainMenuCanvas* home = Home("ClickDailyReward")) home->ClickDailyReward();
}

void SelectionServices::PushStack(engine::CanvasGroup* cg, int type, const std::string& title, bool isHidePrevPanel) {
    if (MainMenuCanvas* home = Home("PushStack")) home->PushStack(cg, type, title, isHidePrevPanel);
}

void SelectionServices::LoadScene(const std::string& sceneName) {
    LoadingScene* overlay = ObjectPooling::LoadingScene.get();
    // Without the overlay the current scene stays, as there is no direct load to fall back on.
    if (!overlay) {
        engine::Log::Error("Selection: no loading overlay; \"" + sceneName + "\" not loaded");
        return;
    }
    overlay->LoadNewScene(sceneName);
}
