/*
 * Turns a watched rewarded ad into a pre-fight boost. ShowAdPowerBoost stores the chosen entry in
 * indexShowAds before requesting the ad, and RewardAdsComplete reads it back to mark that entry as
 * used and set the matching flag on the registered boost holder.
 */
#include "fight/PowerBoostUI.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "fight/FightServices.h"
#include "fight/PowerBoostController.h"
#include "services/AdsController.h"

engine::Ref<PowerBoostUI> PowerBoostUI::THIS;

ENGINE_RESET_HOOK(PowerBoostUI_THIS, [] { PowerBoostUI::THIS.reset(); });

namespace {

void SetShownAt(const std::vector<engine::GameObject*>& objects, int index, bool shown) {
    // An index outside the list or an empty slot is logged and skipped, so the caller's remaining
    // lists are still updated.
    if (index < 0 || static_cast<size_t>(index) >= objects.size() || !objects[index]) {
        engine::Log::Error("PowerBoostUI: no boost entry " + std::to_string(index));
        return;
    }
    objects[index]->SetActive(shown);
}

}  // namespace

void PowerBoostUI::Start() { THIS = this; }

void PowerBoostUI::ShowAdPowerBoost(int index) {
    FightServices::PlaySoundFX("clickButtonPopup");
    indexShowAds = index;
    AdsController::RequestRewardedAd(TypeAds::AdBooster);
}

void PowerBoostUI::RewardAdsComplete() {
    SetShownAt(objWatchs, indexShowAds, false);
    SetShownAt(objWatchStory, indexShowAds, false);
    SetShownAt(objUseds, indexShowAds, true);
    SetShownAt(objUsedStory, indexShowAds, true);
    PowerBoostController* boost = ObjectPooling::PowerBoost;
    if (!boost) {
        engine::Log::Error("PowerBoostUI: no boost holder is registered; the earned boost is lost");
        return;
    }
    // Entry 0 is attack, 1 is health, and other values mean energy.
    if (indexShowAds == 0) {
        boost->isBoostAtk = true;
    } else if (indexShowAds == 1) {
        boost->isBoostHp = true;
    } else {
        boost->isBoostMp = true;
    }
}

void PowerBoostUI::Fight() {
    // While isFlag is set, further presses return here, so repeated taps request a single
    // interstitial.
    if (isFlag) return;
    isFlag = true;
    AdsController::RequestInterstitial(TypeInterstitial::NewGame);
}
