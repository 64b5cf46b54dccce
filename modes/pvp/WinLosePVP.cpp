/*
 * Records the outcome of a PVP match, pays the win's reward and leads out of the fight. ShowWin or
 * ShowLose runs first and sets won_ or lost_, which the claim and the navigation buttons check. A
 * win is paid by ClickClaim, either directly or through WatchAdsIncreaseResource, which marks the
 * reward as tripled first. The flags are never cleared here, so one screen serves one match: one
 * outcome, one payment, one exit.
 */
#include "modes/pvp/WinLosePVP.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/LoginToken.h"
#include "core/records/RewardMode.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/UiBuilder.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/DeclineAfterWait.h"
#include "modes/story/StoryFlow.h"
#include "services/AdsController.h"

namespace {

void SetParameter(engine::LocalizationParamsManager* text, const std::string& name, int64_t value) {
    if (text) text->SetParameterValue(name, std::to_string(value));
}

ManagerFightMode* Holder() { return ObjectPooling::ManagerFightMode.get(); }

}  // namespace

void WinLosePVP::Awake() {
    const ManagerFightMode* holder = Holder();
    if (!holder || holder->fightMode != FightMode::FakeAIReal) {
        gameObject->SetActive(false);
        return;
    }
    // An instance already registered is kept.
    if (!GameManager::WinLosePVP) GameManager::WinLosePVP = this;
}

RewardMode WinLosePVP::Row() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return {};
    // The row index counts from zero, so the table needs at least three rows. A shorter one yields
    // a default record instead of a read past the end.
    if (kRewardRow >= hub->dataVersusReward.listReward.size()) {
        engine::Log::Error("PVP result: the versus reward table has no row " + std::to_string(kRewardRow) +
                           "; none is paid");
        return {};
    }
    return hub->dataVersusReward.listReward[kRewardRow];
}

void WinLosePVP::ShowReward(int factor) {
    // Display only. ClickClaim reads the row again and multiplies by its own factor, so both must
    // use the same one: a row of 100 gold shows and pays 300 when tripled.
    const RewardMode row = Row();
    if (txtRewardGold) txtRewardGold->text = std::to_string(row.rewardGolds * factor);
    if (txtRewardGem) txtRewardGem->text = std::to_string(row.rewardGems * factor);
}

// ---- Win ----

void WinLosePVP::ShowWin() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("PVP result: no data hub; the win is not recorded");
        return;
    }
    // The two flags exclude each other, so a match counts once, as a win or as a loss.
    if (won_ || lost_) {
        engine::Log::Error("PVP result: the match has ended already; the win is not counted again");
        return;
    }
    won_ = true;
    StoryFlow::LogEvent("PVP_WINS");
    SoundManager::PlayRegisteredFX(&SoundManager::youWin);
    // A trial fighter is not the player's to keep.
    hub->ResetVersusIdChar();
    SetShown(cgWin, true);
    uibuild::PlayBanner(skeletonWin);
    ShowReward(1);

    DataPVPOnline& record = hub->dataPVP;
    // Both ends are included, and the drawn value is kept so that the amount shown is the amount
    // added.
    pointsWon_ = engine::Random::RangeInclusive(kLeastPointsWon, kMostPointsWon);
    // The old total must be shown before the points are added: with 100 points and 17 won, the
    // label gets 100 and 17 while the record becomes 117.
    SetParameter(txtScoreWin, "currentPoint", record.LPoint);
    SetParameter(txtScoreWin, "addPoint", pointsWon_);
    record.LPoint += pointsWon_;
    // The leaderboard takes the points of an account only.
    if (LoginToken::IsLoggedIn()) hub->SaveScoreToServer();
    record.isPrevMatchWin = true;
    record.totalNumFight += 1;
    record.totalNumWin += 1;
    // Saves the points and counters together, after the last of them has changed. The reward is
    // not part of this; it goes into the player record at the claim.
    hub->SavePVPData();
    StartCoroutine(IEWaitAds());
}

// Hands the slider, the still hidden no-thanks button and a 1.5 second wait to the shared decline
// routine.
engine::Routine WinLosePVP::IEWaitAds() { return DeclineAfterWait(imgSliderWaitX3, objNoThanks, kWaitX3Seconds); }

void WinLosePVP::ShowAdsIncreaseResource() {
    // A video makes sense only for a win that is not yet paid, as the claim can no longer be
    // tripled afterwards.
    if (!won_ || paid_) return;
    // One video per win: a second tap while it loads would be refused and pay the plain claim.
    if (btnWatchAdsDoubleResource) btnWatchAdsDoubleResource->interactable = false;
    // Passes this screen along, so the outcome arrives later as WatchAdsIncreaseResource, or as
    // ClickClaim when no video could be shown.
    AdsController::RequestRewardedAd(TypeAds::RewardX3WinGame, this);
}

void WinLosePVP::WatchAdsIncreaseResource() {
    if (!won_ || paid_) {
        // Returning here also keeps a late video from marking a claim that has already been paid.
        engine::Log::Error("PVP result: a tripling video without an unpaid win pays nothing");
        return;
    }
    StoryFlow::PlayClick();
    SetShown(cgButtonWatchVideo, false);
    SetShown(objClaim, true);
    // Must be set before ClickClaim, which takes its factor from this flag; otherwise the video
    // would pay the plain reward.
    isWatchVideoGetResource = true;
    ShowReward(kTripled);
    if (btnWatchAdsDoubleResource) btnWatchAdsDoubleResource->interactable = false;
    if (ManagerFightMode* holder = Holder()) holder->isVersusLoadPanel = true;
    ClickClaim();
}

void WinLosePVP::ClickClaim() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // Checked before paid_, so a claim after a loss is logged, while a repeated claim after a win
    // is silently ignored.
    if (!won_ || !hub) {
        engine::Log::Error("PVP result: a claim without a win pays nothing");
        return;
    }
    // The reward is paid once, whatever presses or ad calls follow.
    if (paid_) return;
    // Set before the payment, so a further call finds the claim closed.
    paid_ = true;
    StoryFlow::PlayClick();
    const int factor = isWatchVideoGetResource ? kTripled : 1;
    // The factor has been taken, so the mark is used up with this claim.
    isWatchVideoGetResource = false;
    const RewardMode row = Row();
    hub->UserEmpty.golds += static_cast<float>(row.rewardGolds * factor);
    hub->UserEmpty.gems += static_cast<float>(row.rewardGems * factor);
    // Opens the way home and to the next match while withdrawing the video and no-thanks buttons,
    // whose offer is now settled.
    SetShown(objClaim, true);
    if (btnWatchAdsDoubleResource) SetShown(btnWatchAdsDoubleResource->gameObject, false);
    SetShown(objNoThanks, false);
    engine::Log::Info("SAVE DATA USER");
    hub->SaveUserEmpty();
}

// ---- Loss ----

void WinLosePVP::ShowLose() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("PVP result: no data hub; the loss is not recorded");
        return;
    }
    if (won_ || lost_) {
        engine::Log::Error("PVP result: the match has ended already; the loss is not counted again");
        return;
    }
    lost_ = true;
    StoryFlow::LogEvent("PVP_FAILS");
    SoundManager::PlayRegisteredFX(&SoundManager::youLose);
    uibuild::PlayBanner(skeletonLose);
    SetShown(cgLose, true);
    DataPVPOnline& record = hub->dataPVP;
    // Shows the unchanged total, because a loss takes no points.
    SetParameter(txtScoreLose, "value", record.LPoint);
    record.isPrevMatchWin = false;
    // Only the fight count grows; losses can be derived as total fights less wins.
    record.totalNumFight += 1;
    hub->SavePVPData();
}

// ---- Navigation ----

bool WinLosePVP::Leave() {
    // Shared by all four ways out: the first caller gets true and later ones false, so two buttons
    // pressed quickly cannot both leave.
    if (left_) return false;
    left_ = true;
    return true;
}

void WinLosePVP::GoHome() {
    // The outcome is tested first, so a press without a win does not use up the single exit. The
    // other buttons keep the same order.
    if (!won_ || !Leave()) return;
    SetShown(cgWin, false);
    // Cleared so that home does not reopen the PVP panel, the one difference from FindMatch.
    if (ManagerFightMode* holder = Holder()) holder->isPvpLoadPanel = false;
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}

void WinLosePVP::FindMatch() {
    if (!won_ || !Leave()) return;
    SetShown(cgWin, false);
    // Back home the mode panel opens PVP again.
    if (ManagerFightMode* holder = Holder()) holder->isPvpLoadPanel = true;
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}

void WinLosePVP::ReplayClick() {
    if (!lost_ || !Leave()) return;
    StoryFlow::PlayClick();
    SetShown(cgLose, false);
    // The replay is set up before the interstitial is requested, and as a new game rather than a
    // claim, unlike the other exits.
    if (ManagerFightMode* holder = Holder()) holder->ReplayVersus();
    AdsController::RequestInterstitial(TypeInterstitial::NewGame);
}

void WinLosePVP::QuitVersus() {
    if (!lost_ || !Leave()) return;
    StoryFlow::PlayClick();
    SetShown(cgLose, false);
    if (ManagerFightMode* holder = Holder()) {
        // Quitting drops the versus data, whereas a replay goes through ReplayVersus instead.
        holder->ResetVersusData();
        holder->isVersusLoadPanel = false;
    }
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}
