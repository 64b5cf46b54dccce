/*
 * Shows a list of rewards and pays them when the player claims. Open copies the list, sums the
 * currencies and offers either a plain claim or a video that doubles or triples them. A watched
 * video multiplies the totals once, while a failed one leaves them as they are; both lead to the
 * claim button. Claim then pays the totals less what was already credited, unlocks fighters for a
 * pack and closes the popup. The totals, the owed amounts and the offer and claim flags carry the
 * state between these steps.
 */
#include "economy/reward/PopupReward.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/currency/CurrencySprites.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/ScrollVesus/ScrollController.h"
#include "services/AdsController.h"

void PopupReward::OnAwake() {
    // The hub outlives the home scene: the first popup stays registered while it exists.
    if (!ObjectPooling::PopupReward) ObjectPooling::PopupReward = this;
}

void PopupReward::OpenPopup(const std::vector<RewardElement>& listReward, TypeRewardPopup type,
                            bool isUnlockPackCharacter) {
    Open(listReward, type, isUnlockPackCharacter, false);
}

// For rewards whose plain amounts are already in the player's record, as CreditLines puts them
// there. Claim then pays only what a video adds: 100 gold tripled to 300 pays 200, and without the
// video it pays nothing.
void PopupReward::OpenPopupOwed(const std::vector<RewardElement>& listReward, TypeRewardPopup type,
                                bool isUnlockPackCharacter) {
    Open(listReward, type, isUnlockPackCharacter, true);
}

// Adds the plain amounts to the given record without saving it, so the caller has to save. Several
// lines of one type add up, and character lines are passed over.
void PopupReward::CreditLines(const std::vector<RewardElement>& listReward, UserEmpty& player) {
    for (const RewardElement& line : listReward) {
        if (line.typeReward == RewardType::Gold) player.golds += static_cast<float>(line.valueReward);
        if (line.typeReward == RewardType::Gem) player.gems += static_cast<float>(line.valueReward);
        if (line.typeReward == RewardType::Ticket) player.yourTicket += line.valueReward;
    }
}

void PopupReward::Open(const std::vector<RewardElement>& listReward, TypeRewardPopup type, bool isUnlockPackCharacter,
                       bool owed) {
    // A copy: the caller may change or drop its list while the popup is open.
    m_listReward = listReward;
    // The popup object is reused, so everything a former opening left behind is set again before
    // the lines are read.
    m_isUnlockPackCharacter = isUnlockPackCharacter;
    isGetSpinCharacter = false;
    totalGold = totalGem = totalTicket = 0;
    m_typeReward = type;
    claimed_ = false;
    gridLayout.constraintCount = m_listReward.size() < static_cast<size_t>(kTwoRowsFrom) ? 1 : 2;

    for (engine::GameObject* tile : listObjRewards) SetShown(tile, false);
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // Tile i belongs to line i even when a line shows no tile, which lets WatchedVideoReward find
    // each line's text by the same index.
    for (size_t i = 0; i < m_listReward.size(); ++i) {
        const RewardElement& line = m_listReward[i];
        const std::string value = std::to_string(line.valueReward);
        switch (line.typeReward) {
            case RewardType::Gold:
                totalGold += static_cast<float>(line.valueReward);
                ShowTile(i, kGoldGemSprites[0], value);
                break;
            case RewardType::Gem:
                totalGem += static_cast<float>(line.valueReward);
                ShowTile(i, kGoldGemSprites[1], value);
                break;
            case RewardType::Ticket:
                totalTicket += static_cast<float>(line.valueReward);
                ShowTile(i, kGoldGemSprites[2], value);
                break;
            case RewardType::Character: {
                const int id = line.valueReward;
                // The fighter's id serves as an index into the sprites, so it is checked at both
                // ends before use.
                const bool known = hub && id >= 0 && static_cast<size_t>(id) < hub->sprCharacterUnlocks.size();
                ShowTile(i, known ? hub->sprCharacterUnlocks[static_cast<size_t>(id)] : std::string(), "");
                // Only remembered here; the celebration waits until Claim has closed this popup. A
                // pack unlock never asks for it.
                if (!m_isUnlockPackCharacter && id == kSpinPrizeFighter) isGetSpinCharacter = true;
                break;
            }
            // A pack line has no tile and no amount, so its place in the grid stays hidden.
            case RewardType::Packcharacter:
                break;
        }
    }
    // Taken before a video can multiply the totals, so the owed part stays at the plain amount.
    owedGold_ = owed ? totalGold : 0;
    owedGem_ = owed ? totalGem : 0;
    owedTicket_ = owed ? totalTicket : 0;

    // A countdown from a former opening would otherwise run beside the new one and show the
    // decline button too early.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    if (m_typeReward == TypeRewardPopup::Claim) {
        valueXReward = 1;
        videoOffered_ = false;
        ShowClaimOnly();
    } else {
        // Any type other than Claim and RewardX2 triples, and its label follows the same choice.
        valueXReward = m_typeReward == TypeRewardPopup::RewardX2 ? 2 : 3;
        videoOffered_ = true;
        SetShown(objClaim, false);
        SetShown(objVideoReward, true);
        if (lcVideoReward) lcVideoReward->SetTerm(m_typeReward == TypeRewardPopup::RewardX2 ? "RewardX2" : "RewardX3");
        countdown_ = StartCoroutine(DelayVideoReward());
    }
    OpenPanel(1, false);
}

// The three widget arrays may differ in length, so each is checked on its own. A line beyond the
// tiles is only logged, since its amount is already in the totals.
void PopupReward::ShowTile(size_t index, const std::string& sprite, const std::string& text) {
    if (index >= listObjRewards.size()) {
        engine::Log::Error("Reward popup: no tile for line " + std::to_string(index) + "; it is paid unseen");
        return;
    }
    if (index < listImgRewards.size() && listImgRewards[index]) {
        listImgRewards[index]->sprite = sprite;
        listImgRewards[index]->SetNativeSize();
    }
    if (index < listTxtRewards.size() && listTxtRewards[index]) listTxtRewards[index]->text = text;
    SetShown(listObjRewards[index], true);
}

void PopupReward::ShowClaimOnly() {
    SetShown(objVideoReward, false);
    SetShown(objClaim, true);
}

// Empties the video bar step by step, then shows the decline button. With a timeEffect of 3 and a
// step of 0.5, the button would appear after six frames.
engine::Routine PopupReward::DelayVideoReward() {
    float counter = timeEffect;
    if (imgSliderVideoReward) imgSliderVideoReward->SetFillAmount(1);
    SetShown(objBtnNothanks, false);
    // Counted in frames, so the decline button comes as late whatever the frame rate.
    while (counter > 0) {
        co_await engine::NextFrame();
        counter -= kCountdownStep;
        // The last step can take the counter below zero, so the fill is held at 0.
        if (imgSliderVideoReward) imgSliderVideoReward->SetFillAmount(counter > 0 ? counter / timeEffect : 0);
    }
    SetShown(objBtnNothanks, true);
    // Marks the countdown as finished, so the next Open has no ended coroutine to stop.
    countdown_ = {};
}

// Changes no totals itself; the outcome comes in through WatchedVideoReward or AdsNotComplete.
// Without a controller the offer stays open.
void PopupReward::ClickVideoReward() {
    AdsController* ads = ObjectPooling::AdsController.get();
    if (!ads) {
        engine::Log::Error("Reward popup: no ads controller for the video");
        return;
    }
    ads->ShowRewardedAd(TypeAds::XReward, this);
}

void PopupReward::WatchedVideoReward() {
    // Once per open offer: a late or repeated notice multiplies nothing.
    if (!videoOffered_ || claimed_) {
        engine::Log::Error("Reward popup: a watched video came while no offer was open; nothing multiplied");
        return;
    }
    // Closed before the totals change, so a second notice fails the check above: 50 gold tripled
    // stays at 150 and does not become 450.
    videoOffered_ = false;
    totalGold *= static_cast<float>(valueXReward);
    totalGem *= static_cast<float>(valueXReward);
    totalTicket *= static_cast<float>(valueXReward);
    for (size_t i = 0; i < m_listReward.size() && i < listTxtRewards.size(); ++i) {
        const RewardElement& line = m_listReward[i];
        const bool counted = line.typeReward == RewardType::Gold || line.typeReward == RewardType::Gem ||
                             line.typeReward == RewardType::Ticket;
        // Fighters are not multiplied, and their tiles carry no amount to rewrite.
        if (!counted) continue;
        if (listTxtRewards[i]) listTxtRewards[i]->text = std::to_string(line.valueReward * valueXReward);
        if (i < listObjRewards.size()) SetShown(listObjRewards[i], true);
    }
    ShowClaimOnly();
}

// Keeps the plain totals and withdraws the offer, so a notice of a watched video that arrives
// later is refused.
void PopupReward::AdsNotComplete() {
    videoOffered_ = false;
    ShowClaimOnly();
}

void PopupReward::Claim() {
    if (claimed_) return;
    // Set before anything is paid, so a second press pays nothing.
    claimed_ = true;
    videoOffered_ = false;
    // For a reward that is not owed the subtracted amounts are 0, so the full totals are paid.
    PayCurrency(totalGold - owedGold_, totalGem - owedGem_);
    PayTickets(totalTicket - owedTicket_);
    if (m_isUnlockPackCharacter) UnlockPackCharacters();
    // Closed before the celebration opens, so that the back step closes this popup and not
    // the celebration that replaced it on the stack.
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->BackClick();
    if (!m_isUnlockPackCharacter && isGetSpinCharacter) {
        isGetSpinCharacter = false;
        OpenSpinCelebration();
    }
}

// Pays through the counters when they exist and returns there, so the direct credit below cannot
// add the same amounts again. Amounts of zero are left out on both paths.
void PopupReward::PayCurrency(float gold, float gem) {
    if (gold <= 0 && gem <= 0) return;
    if (CoinGemController* counters = CoinGemController::THIS.get()) {
        if (gold > 0) counters->Change_Gold_Effect(gold, transform->position());
        if (gem > 0) counters->Change_Gem_Effect(gem, transform->position());
        return;
    }
    // Without the counters the reward still reaches the player.
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Reward popup: no data hub; the reward is lost");
        return;
    }
    engine::Log::Error("Reward popup: no currency counters; the reward is credited unshown");
    if (gold > 0) hub->UserEmpty.golds += gold;
    if (gem > 0) hub->UserEmpty.gems += gem;
    // The direct credit changes only the record in memory, so it has to be saved here.
    hub->SaveUserEmpty();
}

void PopupReward::PayTickets(float tickets) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (tickets <= 0 || !hub) return;
    // The totals are whole amounts times a whole factor, so the cast has no fraction to drop.
    hub->UserEmpty.yourTicket += static_cast<int>(tickets);
    // The label gets the player's new ticket count, not the number just won.
    if (lcParamYourTicket) lcParamYourTicket->SetParameterValue("value", std::to_string(hub->UserEmpty.yourTicket));
    hub->SaveUserEmpty();
}

// Frees every fighter named in the list. One without a collection record is logged and skipped, so
// the others are still unlocked.
void PopupReward::UnlockPackCharacters() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    for (const RewardElement& line : m_listReward) {
        if (line.typeReward != RewardType::Character) continue;
        if (ElementDataCharacter* record = hub->GetDataCollectElementById(line.valueReward)) {
            record->unlockType = UnlockType::None;
        } else {
            engine::Log::Error("Reward popup: no collection record for fighter " + std::to_string(line.valueReward));
        }
    }
    // The records are sorted and saved before the three lists are told, so that these refresh from
    // the finished data; a list that is not present is skipped.
    hub->SortListDataCharacter();
    hub->SaveCollectionData();
    if (auto* collection = UICanvas::Collections::ScrollController::THIS.get()) collection->Reload_Data();
    if (auto* versus = UICanvas::ScrollVesus::ScrollController::THIS.get()) versus->UnlockNewCharacter();
    if (auto* choose = UICanvas::ChooseFighter::ScrollController::THIS.get()) choose->UnlockNewCharacter();
}

// The celebration popup is reached through the collection screen's controller. If either is absent
// only the celebration is dropped, as Claim has paid the currencies by then.
void PopupReward::OpenSpinCelebration() {
    auto* collection = UICanvas::Collections::ScrollController::THIS.get();
    PopupUnlockCharacter* celebration = collection ? collection->m_PopupUnlockCharacter : nullptr;
    if (!celebration) {
        engine::Log::Error("Reward popup: no unlock celebration for the spin's prize fighter");
        return;
    }
    celebration->SetData(kSpinPrizeFighter);
    celebration->OpenPanel(0, true);
}
