/*
 * Takes the story screens to another scene, either at once through LoadNow or by handing the
 * destination to an interstitial request, and passes on their events and click sound.
 */
#include "modes/story/StoryFlow.h"

#include "core/ObjectPooling.h"
#include "flow/SoundManager.h"
#include "flow/selection/SelectionServices.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"

namespace StoryFlow {

void LogEvent(const std::string& name) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(name);
}

void LoadNow(const std::string& sceneName) { SelectionServices::LoadScene(sceneName); }

void GoOn(TypeInterstitial destination, bool showAd) {
    if (showAd) {
        AdsController::RequestInterstitial(destination);
        return;
    }
    // A destination other than NewGame ends in the home scene.
    LoadNow(destination == TypeInterstitial::NewGame ? "GamePlay" : "HomeScene");
}

void PlayClick() { SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup); }

}  // namespace StoryFlow
