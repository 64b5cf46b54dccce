/*
 * Carries a versus fight from a fall or its end to the moment the player leaves the result screen.
 * ShowFirstDie opens a timed revive offer that ends either in WatchAdsRewapwnHp or in a reported
 * loss, while ShowWin and ShowLose count the match and shut each other out through won_ and lost_.
 * Rewards go straight into UserEmpty and are saved at once, so the later steps only add the
 * video's share or leave the screen. Taps, timers and ad callbacks can arrive late or twice, and
 * the private flags decide which of them still count.
 */
#include "modes/versus/WinLoseVersusController.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/records/RewardMode.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/UiBuilder.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/DeclineAfterWait.h"
#include "modes/story/StoryFlow.h"
#include "services/AdsController.h"

namespace {

void SetFill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// May be null, so callers test the result before using it.
ManagerFightMode* Holder() { return ObjectPooling::ManagerFightMode.get(); }

std::string DifficultyName(const ObjectPooling& hub) {
    return std::string(engine::EnumNames<ModeNpc>::Name(hub.UserEmpty.versusMode));
}

// The loss without a revive offer, the way the match controller reports one.
void ReportLoss(WinLoseVersusController& screen) {
    if (ManagerFightMode* holder = Holder()) {
        holder->SetWinVersusMode(false, false);
    } else {
        screen.ShowLose();
    }
}

// Changes the record in memory only, so the caller must save it afterwards. The factor is the
// share being paid now, not the total shown on the screen.
void Credit(ObjectPooling& hub, const RewardMode& row, int factor) {
    hub.UserEmpty.golds += static_cast<float>(row.rewardGolds * factor);
    hub.UserEmpty.gems += static_cast<float>(row.rewardGems * factor);
}

}  // namespace

void WinLoseVersusController::Awake() {
    const ManagerFightMode* holder = Holder();
    if (!holder || holder->fightMode != FightMode::VersusMode) {
        gameObject->SetActive(false);
        return;
    }
    // A reference that is already set is kept, so a second instance does not take the place of the
    // first.
    if (!GameManager::WinLoseVersus) GameManager::WinLoseVersus = this;
}

// Reads the row afresh on each call, so versusMode must not change between the win and the claim,
// or the amounts shown and the video's share would differ from what the win paid. Without a hub or
// a matching row it returns an empty row instead of failing.
RewardMode WinLoseVersusController::Row() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return {};
    // A negative mode would turn into a huge index here, so the single comparison below rejects
    // values past either end.
    const size_t row = static_cast<size_t>(hub->UserEmpty.versusMode);
    if (row >= hub->dataVersusReward.listReward.size()) {
        engine::Log::Error("Versus result: no reward for difficulty " + DifficultyName(*hub) + "; none is paid");
        return {};
    }
    return hub->dataVersusReward.listReward[row];
}

int WinLoseVersusController::ShownGold() const { return Row().rewardGolds * rewardFactor_; }

int WinLoseVersusController::ShownGems() const { return Row().rewardGems * rewardFactor_; }

// Only updates the display. The factor is stored first because ShownGold and ShownGems multiply by
// it: a row of 100 golds shows 300 at factor 3.
void WinLoseVersusController::ShowReward(int factor) {
    rewardFactor_ = factor;
    if (txtRewardGold) txtRewardGold->text = std::to_string(ShownGold());
    if (txtRewardGem) txtRewardGem->text = std::to_string(ShownGems());
}

// ---- Win ----

void WinLoseVersusController::ShowWin() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Versus result: no data hub; the win is not recorded");
        return;
    }
    // A match ends once, whether as a win or a loss, so a repeated or contradicting report changes
    // neither the counters nor the reward.
    if (won_ || lost_) {
        engine::Log::Error("Versus result: the match has ended already; the win is not counted again");
        return;
    }
    // The counters and the reward are saved together: a stop at any moment keeps the win
    // with what it pays, or neither.
    hub->UserEmpty.totalFinishVersusMatch += 1;
    hub->UserEmpty.wonMatchVersus += 1;
    Credit(*hub, Row(), 1);
    won_ = true;
    hub->SaveUserEmpty();
    StoryFlow::LogEvent("VERSUS_WINS_MODE_" + DifficultyName(*hub));
    SoundManager::PlayRegisteredFX(&SoundManager::youWin);
    // A trial fighter is not the player's to keep.
    hub->ResetVersusIdChar();
    SetShown(cgRevive, false);
    SetShown(cgWin, true);
    uibuild::PlayBanner(skeletonWin);
    ShowReward(1);
    StartCoroutine(IEWaitAds());
}

engine::Routine WinLoseVersusController::IEWaitAds() {
    return DeclineAfterWait(imgSliderWaitX3, objNoThanks, kWaitX3Seconds);
}

void WinLoseVersusController::ShowAdsIncreaseResource() {
    // The tap counts only while the win is on screen and has not been tripled yet. Nothing is paid
    // here; the credit waits for WatchAdsIncreaseResource.
    if (!won_ || left_ || isWatchVideoGetResource) return;
    // One video per win: a second tap while it loads would be refused and end the match.
    if (btnWatchAdsDoubleResource) btnWatchAdsDoubleResource->interactable = false;
    AdsController::RequestRewardedAd(TypeAds::RewardX3WinGame, this);
}

void WinLoseVersusController::WatchAdsIncreaseResource() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!won_ || tripled_ || !hub) {
        engine::Log::Error("Versus result: a tripling video without a win to triple pays nothing");
        return;
    }
    // Set before paying, so a repeated callback stops at the check above. For a row of 100 golds,
    // the win paid 100, this call adds 2 * 100, and the screen then shows 300.
    tripled_ = true;
    // The plain reward is in the player record since the win: the video adds twice as much.
    Credit(*hub, Row(), kTripled - 1);
    hub->SaveUserEmpty();
    StoryFlow::PlayClick();
    SetShown(cgButtonWatchVideo, false);
    SetShown(objClaim, true);
    isWatchVideoGetResource = true;
    ShowReward(kTripled);
    if (btnWatchAdsDoubleResource) btnWatchAdsDoubleResource->interactable = false;
    if (ManagerFightMode* holder = Holder()) holder->isVersusLoadPanel = true;
}

void WinLoseVersusController::ClickClaim() {
    if (!won_) {
        engine::Log::Error("Versus result: a claim without a win pays nothing");
        return;
    }
    // Several paths lead here, so the first call sets left_ and the rest return without a second
    // reset or interstitial.
    if (left_) return;
    left_ = true;
    StoryFlow::PlayClick();
    // What the win pays was credited and saved with it (and the video's part with the video).
    isWatchVideoGetResource = false;
    // The flag is written after the reset, so the value set here stands whatever the reset does to
    // it. QuitVersus keeps the same order but sets false.
    if (ManagerFightMode* holder = Holder()) {
        holder->ResetVersusData();
        holder->isVersusLoadPanel = true;
    }
    SetShown(cgWin, false);
    if (AdsController* ads = ObjectPooling::AdsController.get()) ads->ShowRateUs();
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}

// ---- Fall, revive and loss ----

void WinLoseVersusController::ShowFirstDie() {
    const GameManager* manager = GameManager::THIS.get();
    // Once the game has ended there is nothing to revive into, so the fall is reported as a loss
    // without an offer.
    if (manager && manager->isEndgame) {
        ReportLoss(*this);
        return;
    }
    // Both flags are cleared before the countdown starts: a leftover isClickAdsOrNot would end the
    // loop at once, and a leftover reviveAnswered_ would make the decline do nothing.
    isClickAdsOrNot = false;
    reviveAnswered_ = false;
    SetShown(cgRevive, true);
    StartCoroutine(WaitTimeReviveAds());
}

// Fills the slider from 0 to 1 over kReviveSeconds, so 2 seconds in it stands at 0.5. The frame
// that passes the limit still sets the fill, then the loop ends.
engine::Routine WinLoseVersusController::WaitTimeReviveAds() {
    float t = 0;
    SetFill(imgSliderRevive, 0);
    while (!isClickAdsOrNot && t <= kReviveSeconds) {
        co_await engine::NextFrame();
        // A tap may come while the routine waits for the frame, so the flag is tested again before
        // the slider moves.
        if (isClickAdsOrNot) co_return;
        t += engine::Time::deltaTime();
        SetFill(imgSliderRevive, t / kReviveSeconds);
    }
    // Running out of time takes the same path as the decline button, click sound included.
    if (!isClickAdsOrNot) ClickBtnNoRevive();
}

void WinLoseVersusController::ClickBtnNoRevive() {
    // The button and the countdown can both get here, and only the first may report the loss.
    // isClickAdsOrNot is not tested, so declining still works after a video was requested but not
    // yet watched.
    if (reviveAnswered_) return;
    reviveAnswered_ = true;
    StoryFlow::PlayClick();
    isClickAdsOrNot = true;
    SetShown(cgRevive, false);
    ReportLoss(*this);
}

void WinLoseVersusController::ShowAdRevive() {
    if (isClickAdsOrNot) return;
    StoryFlow::PlayClick();
    // Stops the countdown while the video is fetched. reviveAnswered_ stays false, since
    // WatchAdsRewapwnHp would otherwise refuse the revive.
    isClickAdsOrNot = true;
    // The next fall of this match goes straight to the lose screen.
    if (ManagerFightMode* holder = Holder()) holder->isFirstDiePlayer = true;
    AdsController::RequestRewardedAd(TypeAds::Revive, this);
}

void WinLoseVersusController::WatchAdsRewapwnHp() {
    if (reviveAnswered_ || lost_) {
        engine::Log::Error("Versus result: a revive video after the offer ended revives no one");
        return;
    }
    reviveAnswered_ = true;
    SetShown(cgRevive, false);
    if (PlayerController* player = PlayerController::THIS.get()) {
        player->RegenPercentHp(0.5f);
    } else {
        engine::Log::Error("Versus result: no player fighter to revive");
    }
}

void WinLoseVersusController::ShowLose() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (won_ || lost_) {
        engine::Log::Error("Versus result: the match has ended already; the loss is not counted again");
        return;
    }
    lost_ = true;
    SoundManager::PlayRegisteredFX(&SoundManager::youLose);
    // Unlike a win, a loss is shown even without the hub; only the count, the save and the event
    // are left out.
    if (hub) {
        hub->UserEmpty.totalFinishVersusMatch += 1;
        hub->SaveUserEmpty();
    }
    SetShown(cgRevive, false);
    uibuild::PlayBanner(skeletonLose);
    SetShown(cgLose, true);
    if (hub) StoryFlow::LogEvent("VERSUS_FAILS_MODE_" + DifficultyName(*hub));
}

void WinLoseVersusController::ReplayClick() {
    // Replay and quit share left_, so whichever is tapped first disables the other.
    if (!lost_ || left_) return;
    left_ = true;
    StoryFlow::PlayClick();
    SetShown(cgLose, false);
    if (ManagerFightMode* holder = Holder()) holder->ReplayVersus();
    AdsController::RequestInterstitial(TypeInterstitial::NewGame);
}

void WinLoseVersusController::QuitVersus() {
    if (!lost_ || left_) return;
    left_ = true;
    StoryFlow::PlayClick();
    SetShown(cgLose, false);
    if (ManagerFightMode* holder = Holder()) {
        holder->ResetVersusData();
        holder->isVersusLoadPanel = false;
    }
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}
