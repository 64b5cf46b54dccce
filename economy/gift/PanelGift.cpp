/*
 * Offers a gift in return for a watched ad. Start reads the last stored values and runs OfferGift,
 * which waits for the remote values and picks a kind; after a delay CheckAfterDelay compares the
 * remote value with the stored one and turns the gift button on or off. ClickWatchAds passes the
 * kind and this panel to the ads controller, and the Reward methods pay out. The button and the
 * notification dot are switched together throughout.
 */
#include "economy/gift/PanelGift.h"

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/gift/GiftGrants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/FighterInfoCard.h"
#include "services/AdsController.h"
#include "services/GameRemoteConfig.h"

engine::Ref<PanelGift> PanelGift::THIS;

// The static reference would otherwise keep its value across an engine reset.
ENGINE_RESET_HOOK(PanelGift_THIS, [] { PanelGift::THIS.reset(); });

namespace {

void SetValue(engine::LocalizationParamsManager* line, float value) {
    if (line) line->SetParameterValue("value", FighterInfoCard::Number(value));
}

}  // namespace

void PanelGift::OnAwake() { THIS = this; }

void PanelGift::Start() {
    THIS = this;
    // The stored values must be read before the coroutine starts, because the later checks compare
    // against them. The default of 0 means that a remote value of 0 offers nothing until another
    // value has been stored.
    valueCharacter = engine::PlayerPrefs::GetInt(kStoredCharacter, 0);
    valueGolds = engine::PlayerPrefs::GetInt(kStoredGold, 0);
    valueGems = engine::PlayerPrefs::GetInt(kStoredGem, 0);
    StartCoroutine(OfferGift());
}

engine::Routine PanelGift::OfferGift() {
    // Without internet the gift is turned off and the routine ends; it does not try again by
    // itself.
    if (!ObjectPooling::HasInternet()) {
        DisableGift();
        co_return;
    }
    while (!ObjectPooling::isLoadedRemoteConfig) co_await waitOnesec;
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    if (!remote) {
        engine::Log::Error("Ad gift: remote values are loaded but no remote configuration is registered");
        co_return;
    }
    // The remote value picks the one kind to check. A number other than 0, 1 or 2 starts no check
    // and leaves the button and the dot as they are.
    switch (remote->typeGiftDefault) {
        case 0:
            CheckAdsGift(TypeAds::AdsGiftCharacter);
            break;
        case 1:
            CheckAdsGift(TypeAds::AdsGiftGold);
            break;
        case 2:
            CheckAdsGift(TypeAds::AdsGiftGems);
            break;
        default:
            break;
    }
}

void PanelGift::CheckAdsGift(TypeAds kind) { StartCoroutine(CheckAfterDelay(kind)); }

engine::Routine PanelGift::CheckAfterDelay(TypeAds kind) {
    co_await engine::WaitForSeconds(kCheckDelay);
    typeAdsGift = kind;
    // The configuration is looked up again because the reference OfferGift held is not carried
    // across the delay.
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    if (!remote) {
        DisableGift();
        co_return;
    }
    bool offered = false;
    // Any difference counts, not only a rise: with 500 stored, a remote 500 offers nothing, while
    // 800 or 300 makes a new offer.
    if (kind == TypeAds::AdsGiftGold && valueGolds != remote->valueGolds) {
        EnableGift(kind);
        ShowAmount(sprGold, remote->valueGolds);
        offered = true;
    } else if (kind == TypeAds::AdsGiftGems && valueGems != remote->valueGems) {
        EnableGift(kind);
        ShowAmount(sprGem, remote->valueGems);
        offered = true;
    } else if (kind == TypeAds::AdsGiftCharacter) {
        offered = OfferFighter();
    }
    // Every refusal ends here, whether the value was already taken or the fighter cannot be
    // offered.
    if (!offered) DisableGift();
}

void PanelGift::ShowAmount(const std::string& sprite, int amount) {
    SetShown(objPanelGoldGem, true);
    SetShown(objPanelCharacterGift, false);
    if (imgGoldGem) imgGoldGem->sprite = sprite;
    if (txtGoldGemValue) txtGoldGemValue->text = std::to_string(amount);
}

// All the conditions are tested before anything on screen changes, so a false result leaves both
// cards as they were and the caller only has to turn the button off.
bool PanelGift::OfferFighter() {
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!remote || !hub || remote->idCharacter == valueCharacter) return false;
    const int id = remote->idCharacter;
    const ElementDataCharacter* record = hub->GetDataCollectElementById(id);
    // UnlockType::None marks a fighter with nothing left to unlock, so it is not offered.
    if (!record || record->unlockType == UnlockType::None) return false;
    const std::optional<CharacterPrivateData> stats = hub->dataCharacter.GetPrivateData(id);
    if (!stats) {
        engine::Log::Error("Ad gift: fighter " + std::to_string(id) + " has no stats record; no gift offered");
        return false;
    }
    // RewardGift unlocks this remembered id, so the fighter given is the one shown even if the
    // remote value changes while the ad plays. In that method 0 stands for no fighter on offer.
    offeredCharacter_ = id;
    EnableGift(TypeAds::AdsGiftCharacter);
    SetShown(objPanelCharacterGift, true);
    SetShown(objPanelGoldGem, false);
    if (txtname) txtname->text = stats->strName;
    SetValue(lcHp, stats->maxHp);
    SetValue(lcMp, stats->maxPower);
    SetValue(lcAtk, stats->atk);
    SetValue(lcCrit, stats->crit);
    FighterArt::ShowIdle(skeletonCharacter, *stats, engine::Vector3::one());
    return true;
}

void PanelGift::EnableGift(TypeAds kind) {
    typeAdsGift = kind;
    if (btnGift) btnGift->interactable = true;
    SetShown(objNotificationGift, true);
}

void PanelGift::DisableGift() {
    if (btnGift) btnGift->interactable = false;
    SetShown(objNotificationGift, false);
}

void PanelGift::ClickWatchAds() { AdsController::RequestRewardedAd(typeAdsGift, this); }

void PanelGift::RewardGift() {
    DisableGift();
    engine::Log::Info("WatchAdsGetGift");
    // The home screen's own button and dot are switched off as well, which covers a panel whose
    // btnGift or dot was not wired.
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) {
        if (home->btnGift) {
            if (auto* button = home->btnGift->GetComponent<engine::Button>()) button->interactable = false;
        }
        SetShown(home->objNotifiGift, false);
    }
    if (offeredCharacter_ == 0) {
        engine::Log::Error("Ad gift: no fighter on offer to unlock");
        return;
    }
    GiftGrants::UnlockFighter(panelUnlockCharacter, offeredCharacter_);
}

void PanelGift::RewardAdsGolds() {
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    if (remote) TakeAmount(remote->valueGolds, true);
}

void PanelGift::RewardAdsGems() {
    const GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get();
    if (remote) TakeAmount(remote->valueGems, false);
}

// Shared by gold and gems. For 500 gold it pays (500, 0), stores 500 under the gold key and sets
// valueGolds to 500, so the next check finds no difference and makes no offer.
void PanelGift::TakeAmount(int amount, bool gold) {
    DisableGift();
    // One text shows either amount, so both flight points are the same; without it the icons start
    // from the zero vector.
    const engine::Vector3 from = txtGoldGemValue ? txtGoldGemValue->transform->position() : engine::Vector3{};
    // The amount is credited in the one commit that marks it taken.
    RecordStore::Batch batch;
    GiftGrants::PayGoldAndGems(gold ? amount : 0, gold ? 0 : amount, from, from);
    // The stored value and its copy in memory change together: the first stops a repeat offer
    // after a restart, the second in this session.
    engine::PlayerPrefs::SetInt(gold ? kStoredGold : kStoredGem, amount);
    (gold ? valueGolds : valueGems) = amount;
    batch.Commit();
    // The panel is left only after the commit, when the payment and its mark are already written.
    BackThroughHome();
}
