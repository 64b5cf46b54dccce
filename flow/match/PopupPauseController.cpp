/*
 * Runs the pause popup as a set of CanvasGroups under objCanvasAll and keeps the game's time scale
 * at 0 while it is open. OpenPopupPause starts a coroutine that holds the scale; ResumeGame and
 * ClickYesQuit end it and set the scale back to 1. The quit confirmation and the controls panel
 * replace the main popup, while the settings and rating panels open without hiding it.
 */
#include "flow/match/PopupPauseController.h"

#include "core/ObjectPooling.h"
#include "core/records/TypeInterstitial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "fight/FightServices.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/home/PanelBase.h"
#include "services/AdsController.h"

void PopupPauseController::Start() {
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
}

void PopupPauseController::OpenPopupPause() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    if (objCanvasAll) objCanvasAll->SetActive(true);
    SetShown(cgThis, true);
    engine::Time::SetTimeScale(0);
    // A second open without a resume replaces the old loop, so at most one runs.
    if (pauseHold_) StopCoroutine(pauseHold_);
    pauseHold_ = StartCoroutine(IeUpdatePause());
}

engine::Routine PopupPauseController::IeUpdatePause() {
    while (true) {
        // Writes the 0 again every frame, so a scale set elsewhere during the pause does not last.
        // The loop never ends by itself: stop it before setting the scale to 1, or the next frame
        // freezes the game again.
        co_await engine::NextFrame();
        engine::Time::SetTimeScale(0);
    }
}

void PopupPauseController::ResumeGame() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    if (objCanvasAll) objCanvasAll->SetActive(false);
    if (pauseHold_) StopCoroutine(pauseHold_);
    pauseHold_ = {};
    engine::Time::SetTimeScale(1);
    SetShown(cgThis, false);
}

void PopupPauseController::QuitGamePlay() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    const FightMode mode = FightServices::FightMode();
    if (mode == FightMode::Training) {
        ClickYesQuit();
        return;
    }
    SetShown(cgConfirmQuit, true);
    SetShown(cgThis, false);
    // Stays null for a mode not listed below; the confirmation then opens with the text it already
    // has.
    const char* term = nullptr;
    switch (mode) {
        case FightMode::StoryMode:
            term = "WARNINGSTORY";
            break;
        case FightMode::Tourament:
            term = "WARNINGQUITTOURNAMENT";
            break;
        case FightMode::VersusMode:
            term = "WARNINGVERSUS";
            break;
        case FightMode::Survival:
            term = "WARNINGSURVIVAL";
            break;
        case FightMode::BossHun:
            term = "WARNINGBOSSHUN";
            break;
        default:
            break;
    }
    if (term && txtNotifiConfirmQuit) txtNotifiConfirmQuit->SetTerm(term);
}

void PopupPauseController::ClickNoQuit() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(cgConfirmQuit, false);
    SetShown(cgThis, true);
}

void PopupPauseController::ClickYesQuit() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    const FightMode mode = FightServices::FightMode();
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (mode == FightMode::VersusMode && hub) {
        ElementDataCharacter* record = hub->GetDataCollectElementById(hub->idPlayerChoose);
        // Applies to a fighter the player does not own: the versus pick goes back to 0, and the
        // record's trial flag is cleared and saved. An owned pick is kept for the next match.
        if (record && record->unlockType != UnlockType::None) {
            hub->idPlayerChoose = 0;
            record->isUsedTrial = false;
            hub->SaveCollectionData();
        }
    }
    if (mode == FightMode::Tourament && hub) hub->touramentData.ClearTourament();
    // Ends the hold loop before the scale returns to 1 below; clearing the handle keeps a later
    // open from stopping a coroutine that is already gone.
    StopAllCoroutines();
    pauseHold_ = {};
    if (GameManager* manager = GameManager::THIS.get()) manager->QuitGame();
    engine::Time::SetTimeScale(1);
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}

void PopupPauseController::OpenSetting() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(cgSetting, true);
    if (panelSetting) panelSetting->FirstOpenPanel();
}

void PopupPauseController::CloseSetting() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(cgSetting, false);
}

void PopupPauseController::OpenRate() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(cgRate, true);
}

void PopupPauseController::CloseRate() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(cgRate, false);
}

void PopupPauseController::ShowControlPanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(cgControl, true);
    SetShown(cgThis, false);
}

void PopupPauseController::CloseControl() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(cgControl, false);
    SetShown(cgThis, true);
}
