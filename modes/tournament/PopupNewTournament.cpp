/*
 * Both answers step back through the home stack: No once, which keeps the bracket, Yes twice after
 * clearing it, so the fighter selection opens over neither popup nor bracket.
 */
#include "modes/tournament/PopupNewTournament.h"

#include "core/ObjectPooling.h"
#include "flow/SoundManager.h"
#include "flow/home/MainMenuCanvas.h"

void PopupNewTournament::ClickYes() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->touramentData.ClearTourament();
    BackThroughHome();
    BackThroughHome();
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->ClickChangeHero();
}

void PopupNewTournament::ClickNo() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    BackThroughHome();
}
