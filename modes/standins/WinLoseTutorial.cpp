/*
 * Shows the tutorial fight's win or loss and, on claim, stores the "Tutorial" key and loads
 * HomeScene. Claim does not run the base step, so it requests no interstitial.
 */
#include "modes/standins/WinLoseTutorial.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/loading/LoadingScene.h"
#include "flow/loading/ManagerFightMode.h"

void WinLoseTutorial::Register() { GameManager::WinLoseTutorial = this; }

void WinLoseTutorial::ShowWin() { ShowResult("ShowWin"); }

void WinLoseTutorial::ShowLose() { ShowResult("ShowLose"); }

void WinLoseTutorial::Claim() {
    Record("Claim");
    // Written and saved before the scene change, after a loss as well as a win; a missing overlay
    // keeps the scene but does not undo it.
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    engine::PlayerPrefs::Save();
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->fightMode = FightMode::StoryMode;
    if (LoadingScene* overlay = ObjectPooling::LoadingScene.get()) {
        overlay->LoadNewScene("HomeScene");
    } else {
        engine::Log::Error("Tutorial result: no loading overlay registered; staying here");
    }
}
