/*
 * Shows the reward of the current difficulty and settles it in two steps. OpenPanel credits the
 * plain amounts at once if the bracket still owes them, and notes them as paid; a watched video
 * raises only the cached amounts, and ClosePanel pays the difference. With a reward of 100 gold
 * the opening pays 100, the video shows 300 and the claim pays 200.
 */
#include "modes/tournament/PopupRewardTourament.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "core/records/TypeAds.h"
#include "economy/currency/CoinGemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "modes/tournament/TouramentRewards.h"
#include "services/AdsController.h"

engine::Ref<PopupRewardTourament> PopupRewardTourament::THIS;

ENGINE_RESET_HOOK(PopupRewardTourament_THIS, [] { PopupRewardTourament::THIS.reset(); });

namespace {

// Goes through the currency counters when they exist, otherwise straight into the player record
// with a save of its own. Zero or negative amounts pay nothing, which is the usual claim without a
// video.
void Pay(int gold, int gems) {
    if (gold <= 0 && gems <= 0) return;
    if (CoinGemController* counters = CoinGemController::THIS.get()) {
        if (gold > 0) counters->Change_Gold(static_cast<float>(gold));
        if (gems > 0) counters->Change_Gem(static_cast<float>(gems));
        return;
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Tournament reward: no data hub; the video's reward is lost");
        return;
    }
    engine::Log::Error("Tournament reward: no currency counters; the reward is credited unshown");
    hub->UserEmpty.golds += static_cast<float>(gold);
    hub->UserEmpty.gems += static_cast<float>(gems);
    hub->SaveUserEmpty();
}

}  // namespace

void PopupRewardTourament::Awake() { THIS = this; }

void PopupRewardTourament::OpenPanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Tournament reward: no data hub");
        return;
    }
    indexReward = 3;
    const ModeTouramentReward reward = TouramentRewards::At(hub->touramentData.currentDifficult);
    intCacheGolds = reward.goldReward;
    intCacheGems = reward.gemsReward;
    owed_ = CreditOwedReward(intCacheGolds, intCacheGems);
    // A reward received before pays nothing more, and no video can add to it.
    paidGolds_ = intCacheGolds;
    paidGems_ = intCacheGems;
    // With nothing owed WatchAdsGetResource would refuse to triple, so the video is not offered.
    if (!owed_) SetShown(objWatchAd, false);
    ShowAmounts();
    if (cgThis) cgThis->SetShown(true);
    // A reopening stops the earlier wait, or two coroutines would drive the same slider and the
    // older one would show the decline button early.
    if (wait_) StopCoroutine(wait_);
    wait_ = StartCoroutine(IeShowClaim());
}

// Needs the data hub, which OpenPanel has checked. The received flag lies at indexReward + 1, so
// the index 3 set by OpenPanel reads entry 4 and the list must hold at least five entries.
bool PopupRewardTourament::CreditOwedReward(int gold, int gems) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    std::vector<bool>& received = hub->touramentData.isRecieveReward;
    const auto entry = static_cast<size_t>(indexReward + 1);
    if (entry < received.size() && received[entry]) {
        engine::Log::Info("Tournament reward: this bracket's reward was received before");
        return false;
    }
    if (entry >= received.size()) {
        engine::Log::Error("Tournament reward: isRecieveReward holds " + std::to_string(received.size()) +
                           " entries; grown to reach " + std::to_string(entry));
        received.resize(entry + 1, false);
    }
    RecordStore::Batch batch;
    hub->UserEmpty.golds += static_cast<float>(gold);
    hub->UserEmpty.gems += static_cast<float>(gems);
    // The flag is set before either save, so the credited amounts and their mark go out in the
    // same batch.
    received[entry] = true;
    hub->SaveUserEmpty();
    hub->SaveTouramentData();
    batch.Commit();
    return true;
}

void PopupRewardTourament::ShowAmounts() {
    if (txtRewards[0]) txtRewards[0]->text = std::to_string(intCacheGolds);
    if (txtRewards[1]) txtRewards[1]->text = std::to_string(intCacheGems);
}

engine::Routine PopupRewardTourament::IeShowClaim() {
    SetShown(objNothanks, false);
    if (imgSlider) imgSlider->SetFillAmount(1);
    float remaining = kWaitSeconds;
    // Counts frames, not seconds: 1.5 less 0.02 a frame takes about 75 frames, whatever the frame
    // rate. The last step can end slightly below zero, hence the fill set to 0 after the loop.
    while (remaining > 0) {
        co_await engine::NextFrame();
        remaining -= kWaitStep;
        if (imgSlider) imgSlider->SetFillAmount(remaining / kWaitSeconds);
    }
    if (imgSlider) imgSlider->SetFillAmount(0);
    SetShown(objNothanks, true);
}

void PopupRewardTourament::ShowAds() { AdsController::RequestRewardedAd(TypeAds::WatchVideoX3Tournament, this); }

void PopupRewardTourament::WatchAdsGetResource() {
    SetShown(objWatchAd, false);
    SetShown(objClaim, true);
    if (!owed_) {
        engine::Log::Error("Tournament reward: a tripling video with no reward owed adds nothing");
        return;
    }
    // Starts again from the table's amounts instead of multiplying those shown, so a second call
    // still gives three times the reward and not nine.
    const ModeTouramentReward reward = TouramentRewards::At(ObjectPooling::THIS->touramentData.currentDifficult);
    intCacheGolds = kTripled * reward.goldReward;
    intCacheGems = kTripled * reward.gemsReward;
    ShowAmounts();
}

void PopupRewardTourament::ClosePanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::turnOffPopup);
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    Pay(intCacheGolds - paidGolds_, intCacheGems - paidGems_);
    // Once the paid amounts match the shown ones, a second press of claim or close finds a
    // difference of zero and pays nothing.
    paidGolds_ = intCacheGolds;
    paidGems_ = intCacheGems;
    std::vector<bool>& received = hub->touramentData.isRecieveReward;
    const auto entry = static_cast<size_t>(indexReward + 1);
    if (entry < received.size()) received[entry] = true;
    if (cgThis) cgThis->SetShown(false);
    hub->SaveTouramentData();
}
