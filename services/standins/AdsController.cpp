/*
 * Answers ad requests without showing an ad. The static Request methods forward to the registered
 * controller, which records the request; without one they only log. An interstitial reaches its
 * destination through GoTo in both cases, so the caller's flow does not stall, while a rewarded
 * request ends at the log line.
 */
#include "services/standins/AdsController.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/LoadingScene.h"

namespace {

// Quitting opens a panel on the home screen and loads no scene. Of the other destinations, NewGame
// loads GamePlay and whatever else is passed loads HomeScene.
void GoTo(TypeInterstitial destination) {
    if (destination == TypeInterstitial::QuitGame) {
        MainMenuCanvas* home = ObjectPooling::MainMenu.get();
        if (home && home->panelQuitGame) {
            home->panelQuitGame->OpenPanel(1, true);
        } else {
            engine::Log::Error("Interstitial QuitGame: no home screen with a quit panel");
        }
        return;
    }
    LoadingScene* overlay = ObjectPooling::LoadingScene.get();
    if (!overlay) {
        engine::Log::Error("Interstitial: no loading overlay registered; staying here");
        return;
    }
    overlay->LoadNewScene(destination == TypeInterstitial::NewGame ? "GamePlay" : "HomeScene");
}

}  // namespace

void AdsController::Awake() {
    // The first controller keeps the slot and a later one destroys itself, so the recorded
    // requests stay in one object.
    if (ObjectPooling::AdsController && ObjectPooling::AdsController.get() != this) {
        engine::Destroy(this);
        return;
    }
    ObjectPooling::AdsController = this;
}

void AdsController::ShowInterstitial(TypeInterstitial destination) {
    interstitialRequests.push_back(destination);
    engine::Log::Info("Interstitial " + std::to_string(static_cast<int>(destination)) + ": no ad, going on");
    GoTo(destination);
}

void AdsController::ShowRewardedAd(TypeAds kind) {
    rewardedRequests.push_back(kind);
    engine::Log::Info("Rewarded ad " + std::to_string(static_cast<int>(kind)) + ": not shown");
}

void AdsController::RequestInterstitial(TypeInterstitial destination) {
    if (AdsController* ads = ObjectPooling::AdsController.get()) {
        ads->ShowInterstitial(destination);
        return;
    }
    engine::Log::Warning("Interstitial without an ads controller: going on");
    GoTo(destination);
}

// Without a controller the request is not recorded anywhere but the log.
void AdsController::RequestRewardedAd(TypeAds kind) {
    if (AdsController* ads = ObjectPooling::AdsController.get()) {
        ads->ShowRewardedAd(kind);
        return;
    }
    engine::Log::Warning("Rewarded ad " + std::to_string(static_cast<int>(kind)) + " without an ads controller");
}
