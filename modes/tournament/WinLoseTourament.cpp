/*
 * Decides what follows the player's fall in a tournament fight. ShowFirstDie either opens the
 * revive offer and starts its countdown or goes straight to RecordLoss; the countdown, the decline
 * button and the video button share isClickAdsOrNot, and whichever sets it ends the window.
 */
#include "modes/tournament/WinLoseTourament.h"

#include "core/ObjectPooling.h"
#include "core/records/TypeAds.h"
#include "core/records/TypeInterstitial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/loading/ManagerFightMode.h"
#include "services/AdsController.h"

void WinLoseTourament::Awake() {
    const ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    if (!holder || holder->fightMode != FightMode::Tourament) {
        gameObject->SetActive(false);
        return;
    }
    if (!GameManager::WinLoseTourament) GameManager::WinLoseTourament = this;
}

void WinLoseTourament::ShowFirstDie() {
    const GameManager* manager = GameManager::THIS.get();
    // isShowFirstDie is not cleared here, so a second fall gets no offer. A null match controller
    // counts as a round still running.
    if (isShowFirstDie || (manager && manager->isEndgame)) {
        RecordLoss();
        return;
    }
    isClickAdsOrNot = false;
    isShowFirstDie = true;
    SetShown(cgRevive, true);
    StartCoroutine(WaitTimeReviveAds());
}

engine::Routine WinLoseTourament::WaitTimeReviveAds() {
    float t = 0;
    if (imgSliderRevive) imgSliderRevive->SetFillAmount(0);
    while (!isClickAdsOrNot && t <= kReviveSeconds) {
        co_await engine::NextFrame();
        // The answer may arrive during the awaited frame; leaving before time is added keeps a
        // press in the last frame from also counting as a timeout.
        if (isClickAdsOrNot) co_return;
        t += engine::Time::deltaTime();
        // 0.25 is 1 / kReviveSeconds: at t = 2 the bar is half full. Changing the window means
        // changing this factor as well.
        if (imgSliderRevive) imgSliderRevive->SetFillAmount(t * 0.25f);
    }
    if (t > kReviveSeconds) ClickBtnNoRevive();
}

void WinLoseTourament::ClickBtnNoRevive() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    isClickAdsOrNot = true;
    SetShown(cgRevive, false);
    RecordLoss();
}

void WinLoseTourament::ShowAdRevive() {
    // A second press, or one after the decline, must not request another video.
    if (isClickAdsOrNot) return;
    isClickAdsOrNot = true;
    AdsController::RequestRewardedAd(TypeAds::Revive, this);
}

void WinLoseTourament::WatchAdsRewapwnHp() {
    SetShown(cgRevive, false);
    if (PlayerController* player = PlayerController::THIS.get()) {
        player->RegenPercentHp(0.5f);
    } else {
        engine::Log::Error("Tournament revive: no player fighter to revive");
    }
}

void WinLoseTourament::RecordLoss() {
    // The decline and a second fall both end here; the wave is lost once.
    if (lossRecorded_) return;
    lossRecorded_ = true;
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        hub->touramentData.SetWinLose(false);
    } else {
        engine::Log::Error("Tournament result: no data hub; the loss is not recorded");
    }
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}
