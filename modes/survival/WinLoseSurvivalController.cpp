#include "modes/survival/WinLoseSurvivalController.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/records/TypeInterstitial.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/UiBuilder.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/DeclineAfterWait.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"

namespace {

void PlayClick() { SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup); }

void LogEvent(const std::string& name) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(name);
}

void SetParameter(engine::LocalizationParamsManager* parameters, const std::string& name, int value) {
    if (parameters) parameters->SetParameterValue(name, std::to_string(value));
}

}  // namespace

void WinLoseSurvivalController::Awake() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub) hub->UserEmpty.roundSurvival = 0;
    const ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    if (!holder || holder->fightMode != FightMode::Survival) {
        gameObject->SetActive(false);
        return;
    }
    // Buffs left by a run that ended without a reset must not carry into this one.
    if (hub) hub->UserEmpty.ResetSurvival();
    if (!GameManager::WinLoseSurvival) GameManager::WinLoseSurvival = this;
}

// ---- The buff offer ----

void WinLoseSurvivalController::ShowPanelPickSkill() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (runOver_ || !hub) {
        engine::Log::Error("Survival: no buff offer after the run has ended");
        return;
    }
    engine::Time::SetTimeScale(0);
    const std::vector<ItemSkill>& offer = hub->survivalData.GetListItemEndRound();
    for (size_t slot = 0; slot < offer.size() && slot < txtDescriptionSkills.size(); ++slot) {
        if (txtDescriptionSkills[slot]) txtDescriptionSkills[slot]->SetTerm(offer[slot].descriptionSkill);
        if (imgSkills[slot]) imgSkills[slot]->sprite = offer[slot].sprSkill;
    }
    SetShown(cgPickSkill, true);
    StopCoroutine(pickSkillWait_);
    pickSkillWait_ = StartCoroutine(IEWaitPickSkill());
}

engine::Routine WinLoseSurvivalController::IEWaitPickSkill() {
    return DeclineAfterWait(imgSliderPickSkill, objNoThanks, kPickSkillSeconds);
}

void WinLoseSurvivalController::ShowAdsPickSkill() {
    AdsController::RequestRewardedAd(TypeAds::AdsPickSkillSurvival, this);
}

void WinLoseSurvivalController::ClosePanelPickSkill() {
    engine::Time::SetTimeScale(1);
    SetShown(cgPickSkill, false);
}

// ---- The end of the run ----

void WinLoseSurvivalController::ShowLose() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Survival: no data hub; the run's result cannot be shown");
        return;
    }
    runOver_ = true;
    UserEmpty& user = hub->UserEmpty;
    SoundManager::PlayRegisteredFX(&SoundManager::youLose);
    uibuild::PlayBanner(skeletonLose);
    SetShown(cgLose, true);

    const int round = user.roundSurvival;
    SetParameter(lcParamBestKill, "currentKill", round);
    LogEvent("SURVIVAL_WIN_ROUND_" + std::to_string(round));
    if (user.bestScoreSurvival < round) {
        SetParameter(lcParamBestKill, "bestKill", round);
        user.bestScoreSurvival = round;
        hub->SaveUserEmpty();
    } else {
        SetParameter(lcParamBestKill, "bestKill", user.bestScoreSurvival);
    }
    SoundManager::PlayRegisteredFX(&SoundManager::youWin);
    uibuild::PlayBanner(skeletonLose);

    const GameManager* manager = GameManager::THIS.get();
    gold_ = manager ? manager->goldCollected : 0;
    gems_ = manager ? manager->gemCollected : 0;
    ShowRewards(gold_, gems_);
    if (user.bestGoldCollectSurvival < gold_) user.bestGoldCollectSurvival = gold_;
    if (user.bestGemCollectSurvival < gems_) user.bestGemCollectSurvival = gems_;

    if (gold_ != 0) {
        SetShown(objRewardX3, true);
        StartCoroutine(IEWaitAds());
        return;
    }
    SetShown(objRewardX3, false);
    ShowResultButtons();
}

engine::Routine WinLoseSurvivalController::IEWaitAds() {
    return DeclineAfterWait(imgSliderWaitX3, objNoThanksX3, kWaitX3Seconds);
}

void WinLoseSurvivalController::ClickClaim() {
    PlayClick();
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    CreditRun(1);
    hub->UserEmpty.ResetSurvival();
    hub->SaveUserEmpty();
    SetShown(objRewardX3, false);
    ShowResultButtons();
}

void WinLoseSurvivalController::ShowAdsIncreaseResource() {
    AdsController::RequestRewardedAd(TypeAds::RewardX3WinGame, this);
}

void WinLoseSurvivalController::WatchAdsIncreaseResource() {
    PlayClick();
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    if (!CreditRun(3)) {
        engine::Log::Error("Survival: the run's reward was credited already; the tripling video pays nothing");
        return;
    }
    ShowRewards(3 * gold_, 3 * gems_);
    hub->SaveUserEmpty();
    SetShown(objRewardX3, false);
    ShowResultButtons();
}

// ---- Leaving ----

void WinLoseSurvivalController::ClickHome() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->isSurvivalLoadPanel = false;
    Leave(TypeInterstitial::Claim);
}

void WinLoseSurvivalController::ClickReplay() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->isSurvivalLoadPanel = true;
    Leave(TypeInterstitial::Claim);
}

void WinLoseSurvivalController::HomeClick() {
    SetShown(cgLose, false);
    Leave(TypeInterstitial::Claim);
}

void WinLoseSurvivalController::ReplayClick() {
    PlayClick();
    SetShown(cgLose, false);
    Leave(TypeInterstitial::NewGame);
}

void WinLoseSurvivalController::Leave(TypeInterstitial destination) {
    if (leaving_) return;
    leaving_ = true;
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        CreditRun(1);
        hub->UserEmpty.ResetSurvival();
        hub->SaveUserEmpty();
    }
    AdsController::RequestInterstitial(destination);
}

bool WinLoseSurvivalController::CreditRun(int times) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (runCredited_ || !hub) return false;
    runCredited_ = true;
    hub->UserEmpty.golds += static_cast<float>(times * gold_);
    hub->UserEmpty.gems += static_cast<float>(times * gems_);
    return true;
}

void WinLoseSurvivalController::ShowRewards(int gold, int gems) {
    if (txtRewardGold) txtRewardGold->text = std::to_string(gold);
    if (txtRewardGem) txtRewardGem->text = std::to_string(gems);
}

void WinLoseSurvivalController::ShowResultButtons() { SetShown(objResult, true); }
