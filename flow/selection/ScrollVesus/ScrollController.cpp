/*
 * Runs the versus selection, where one grid serves both sides: isChoosePlayer decides whether a
 * tap sets idPlayerChoose or idNpcChoose in the ObjectPooling hub. A tap on a fighter either
 * stores the pick and raises the static event, or opens a panel for a locked one. A trial consists
 * of a flag on the fighter's record, a saved start time and one countdown coroutine that clears
 * the flags at its end. The difficulty and its rewards go through modeBlock, apart from the picks.
 */
#include "flow/selection/ScrollVesus/ScrollController.h"

#include <cmath>
#include <cstdio>

#include "economy/gift/PanelGift.h"
#include "engine/core/ResetHooks.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/SelectionServices.h"
#include "flow/selection/UnlockButton.h"
#include "modes/versus/PopupTrialUnlockVersus.h"

namespace UICanvas::ScrollVesus {

engine::Ref<ScrollController> ScrollController::THIS;
engine::UiEvent<int> ScrollController::onSelectedChangeDelegate;

ENGINE_RESET_HOOK(ScrollVesus_ScrollController, [] {
    ScrollController::THIS = nullptr;
    ScrollController::onSelectedChangeDelegate.RemoveAllListeners();
});

namespace {

constexpr int kLastOpponentId = 197;

bool IsCustomHero(int id) { return id == static_cast<int>(CharacterID::Custom) || id > 188; }

// Types outside the switch, Gift among them, give null, and ShowPanelCharacterLock then leaves its
// text alone.
const char* LockedTerm(UnlockType unlockType) {
    switch (unlockType) {
        case UnlockType::UnlockCoin:
            return "UNLOCKTYPECOIN";
        case UnlockType::UnlockGems:
            return "UNLOCKTYPEGEM";
        case UnlockType::UnlockAds:
            return "UNLOCKTYPEADS";
        case UnlockType::UnlockIap:
            return "UNLOCKTYPEIAP";
        case UnlockType::UnlockBySpin:
            return "UNLOCKTYPESPIN";
        case UnlockType::UnlockByDailyReward:
            return "UNLOCKTYPEDAILY";
        default:
            return nullptr;
    }
}

}  // namespace

void ScrollController::Start() {
    THIS = this;
    // Comes before the cells are built, because their badges read isWatchAdsTrial.
    CheckTimeTrial();
    Reload();
    ShowAIMode();
}

void ScrollController::FirstOpenPanel() {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        const ElementDataCharacter* npc = hub->GetDataCollectElementById(hub->idNpcChoose);
        const bool owned = npc && npc->unlockType == UnlockType::None;
        // An opponent left from before is kept only if it is owned and its id is at most 197. Id
        // 198 falls back to the random entry 0 even when owned.
        if (hub->idNpcChoose != 0 && (hub->idNpcChoose > kLastOpponentId || !owned)) hub->idNpcChoose = 0;
    }
    SetupInforChar(true);
    SetupInforChar(false);
    Reload();
}

void ScrollController::Reload() { RebuildCells(0); }

void ScrollController::SetupInforChar(bool isPlayer) {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    engine::SkeletonGraphic* skeleton = isPlayer ? skeletonPlayer : skeletonNpc;
    const FighterInfoCard& card = isPlayer ? playerCard : npcCard;
    // A reference, so the change to Custom below is written back to the hub.
    int& pick = isPlayer ? hub->idPlayerChoose : hub->idNpcChoose;
    // On the player's side ids above 188 are folded into the custom hero, so a pick of 192 is
    // stored as Custom. On the opponent's side only the Custom id itself counts.
    const bool custom = isPlayer ? IsCustomHero(pick) : pick == static_cast<int>(CharacterID::Custom);
    if (custom) pick = static_cast<int>(CharacterID::Custom);
    // Both sides use the form of the user's class: class 2 reads record 2 * 2 + 190 = 194.
    const int statsId = custom ? 2 * hub->UserEmpty.indexClass + 190 : pick;
    const auto stats = hub->dataCharacter.GetPrivateData(statsId);
    if (custom) {
        FighterArt::ShowCustomHero(skeleton, vectorScale * 2.0f);
    } else if (stats) {
        FighterArt::ShowIdle(skeleton, *stats, vectorScale);
    }
    if (pick == 0) {
        card.ShowRandom();
    } else if (stats) {
        card.Show(*stats);
    } else {
        engine::Log::Error("Versus: no stats record for fighter " + std::to_string(statsId));
    }
}

void ScrollController::OnButtonClick(int id) { onSelectedChangeDelegate.Invoke(id); }

void ScrollController::SelectCell(RowCellView* cell) {
    SelectionServices::PlayClick();
    ObjectPooling* hub = SelectionServices::Hub();
    const ElementDataCharacter* record = cell->_dataCell();
    if (!hub || !record) return;
    const int id = cell->indexData;
    const bool owned = record->unlockType == UnlockType::None;
    // A fighter neither owned nor on trial changes no pick; the tap only opens its panel.
    if (!owned && !record->isUsedTrial) {
        ShowPanelCharacterLock(*record, cell);
        return;
    }
    // Takes trial fighters on either side, and owned ones on the player's side. A trial fighter
    // cannot become the opponent: there the tap opens the panel, or does nothing if the player
    // already holds that fighter.
    if (!owned || isChoosePlayer) {
        if (id == hub->idPlayerChoose) return;
        if (!isChoosePlayer) {
            ShowPanelCharacterLock(*record, cell);
            return;
        }
        SelectFighter(id);
        return;
    }
    // Only owned fighters on the opponent's side get this far. One that either side holds is
    // refused, except the random entry 0, which both sides may have.
    const bool taken = id == hub->idNpcChoose || id == hub->idPlayerChoose;
    if (taken && id != 0) return;
    SelectFighter(id);
}

void ScrollController::SelectFighter(int id) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    (isChoosePlayer ? hub->idPlayerChoose : hub->idNpcChoose) = id;
    // Raised after the id is stored, because the marked cell has its card redrawn from the hub.
    OnButtonClick(id);
}

void ScrollController::ShowPanelCharacterLock(const ElementDataCharacter& record, RowCellView* cell) {
    // Kept for what follows the panel: WatchAdsTrialCharacter, WatchAdsUnlock and
    // UnlockNewCharacter act on the fighter remembered here.
    cacheElement = static_cast<int>(record.name);
    cacheRowCell = cell;
    if (lcInfor) {
        // With no trial running the text offers one; during a trial it tells how this fighter is
        // unlocked instead.
        if (!isWatchAdsTrial) {
            lcInfor->SetTerm("TRIAL");
        } else if (const char* term = LockedTerm(record.unlockType)) {
            lcInfor->SetTerm(term);
        }
    }
    if (record.unlockType == UnlockType::Gift) {
        if (panelGift) panelGift->OpenPanel(1, false);
        return;
    }
    if (popupTrialUnlockVersus) {
        popupTrialUnlockVersus->OpenPopup(cacheElement);
    } else {
        engine::Log::Error("Versus: no locked-fighter popup");
    }
}

void ScrollController::ClickPick() {
    SelectionServices::PlayClick();
    SelectionServices::PlayLightEffect();
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    if (!isChoosePlayer) {
        SetShown(objChoosePlayer, true);
        SetShown(objChooseNpc, false);
        isChoosePlayer = true;
        if (lcPickRepick) lcPickRepick->SetTerm("Pick");
        // Sends the current pick again, not a new one, so that the cells redraw for the other
        // side. isChoosePlayer has to be switched before this, since the cells read it.
        OnButtonClick(hub->idPlayerChoose);
        SetShown(objFight, false);
        return;
    }
    isChoosePlayer = false;
    SetShown(objChoosePlayer, false);
    SetShown(objChooseNpc, true);
    if (lcPickRepick) lcPickRepick->SetTerm("Repick");
    // The sides may not share a fighter: if both hold 7, the opponent goes back to 0. Two random
    // entries may stand.
    if (hub->idPlayerChoose != 0 && hub->idNpcChoose == hub->idPlayerChoose) {
        hub->idNpcChoose = 0;
        SetupInforChar(false);
    }
    OnButtonClick(hub->idNpcChoose);
    SetShown(objFight, true);
}

void ScrollController::ButtonFight() {
    SelectionServices::PlayClick();
    SelectionServices::PushStack(cgPowerBoost, 1, "", false);
}

// The returned function looks up the hub at each call and gives gold first, then gems. A
// difficulty beyond the reward list gives 0 and 0 and logs an error.
DifficultyBlock::Rewards ScrollController::VersusRewards() {
    return [](ModeNpc mode) {
        const ObjectPooling* hub = ObjectPooling::THIS.get();
        const size_t index = static_cast<size_t>(mode);
        if (!hub || index >= hub->dataVersusReward.listReward.size()) {
            engine::Log::Error("Versus: no reward for difficulty " + std::to_string(index));
            return std::pair<int, int>{0, 0};
        }
        const auto& reward = hub->dataVersusReward.listReward[index];
        return std::pair<int, int>{reward.rewardGolds, reward.rewardGems};
    };
}

void ScrollController::ShowAIMode() {
    if (ObjectPooling* hub = SelectionServices::Hub()) modeBlock.ShowAIMode(hub->UserEmpty.versusMode, VersusRewards());
}

void ScrollController::ClickPrevMode() {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        modeBlock.ClickPrevMode(hub->UserEmpty.versusMode, VersusRewards());
    }
}

void ScrollController::ClickNextMode() {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        modeBlock.ClickNextMode(hub->UserEmpty.versusMode, VersusRewards());
    }
}

void ScrollController::CheckTimeTrial() {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    if (hub->UserEmpty.IsCanTrial()) {
        SetShown(objTrial, false);
        isWatchAdsTrial = false;
    } else {
        isWatchAdsTrial = true;
    }
    ShowTimeTrial();
}

void ScrollController::ShowTimeTrial() {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    const engine::DateTime now = engine::OS::Now();
    const auto started = engine::DateTime::Parse(hub->UserEmpty.dateTimeTrial.value_or(""));
    const double elapsed = started ? now.SecondsSince(started.value()) : 86400.0;
    // A start 100 s ago leaves kTrialSeconds - 100. If the clock now reads the start time or
    // earlier, the full length is used; a start time that cannot be read counts as a day ago.
    const double remaining = elapsed > 0 ? kTrialSeconds - elapsed : kTrialSeconds;
    SetShown(objTrial, true);
    // Keeps a single countdown alive; two would both write the text and both end the trial.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(IeShowTime(static_cast<float>(remaining)));
}

engine::Routine ScrollController::IeShowTime(float remaining) {
    while (true) {
        // The second is taken off before the wait, so a start of 3 shows 2, then 1, and ends after
        // the third wait. A start of 1 or less still waits once.
        remaining -= 1;
        co_await waitOneSec;
        if (remaining <= 0) break;
        if (txtTrialInfor) txtTrialInfor->text = FormatTrialTime(remaining);
    }
    SetShown(objTrial, false);
    isWatchAdsTrial = false;
    ResetTrial();
    // The trial flags are cleared first, so the reloaded cells draw their badges without the
    // trial.
    if (vScroller) vScroller->ReloadData();
}

// 3725 s give "1:02:05": 1 full hour, 62 minutes less 60, and 5 s left over. Hours wrap at 24, so
// 86400 s read "0:00:00".
std::string ScrollController::FormatTrialTime(float seconds) {
    const long long hours = static_cast<long long>(std::floor(seconds / 3600)) % 24;
    const long long minutes = static_cast<long long>(std::floor(seconds / 60)) % 60;
    const int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02d", hours, minutes, secs);
    return text;
}

void ScrollController::ResetTrial() {
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        for (ElementDataCharacter& record : hub->listElementDataCharacter) record.isUsedTrial = false;
    }
}

void ScrollController::WatchAdsTrialCharacter() {
    ObjectPooling* hub = SelectionServices::Hub();
    ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(cacheElement) : nullptr;
    if (!record) {
        engine::Log::Error("Versus: trial ad watched without a locked fighter");
        return;
    }
    // Both flags are set before SelectCell, which would otherwise treat the fighter as locked and
    // open the panel again.
    record->isUsedTrial = true;
    isWatchAdsTrial = true;
    // The remembered cell may be gone or show another fighter by now, so it is used only while its
    // indexData still matches. Otherwise the pick is made by id, and only on the player's side.
    if (RowCellView* cell = cacheRowCell.get(); cell && cell->indexData == cacheElement) {
        SelectCell(cell);
    } else {
        SelectionServices::PlayClick();
        if (isChoosePlayer && hub->idPlayerChoose != cacheElement) SelectFighter(cacheElement);
    }
    ClickPick();
    // Must be set before ShowTimeTrial, which works out the remaining time from it.
    hub->UserEmpty.dateTimeTrial = engine::OS::Now().ToString();
    hub->SaveUserEmpty();
    ShowTimeTrial();
    SelectionServices::BackClick();
}

void ScrollController::WatchAdsUnlock() {
    UnlockButton::CountWatchedAd(cacheElement, popupUnlockCharacter, [this](const ElementDataCharacter&) {
        if (popupTrialUnlockVersus) popupTrialUnlockVersus->SetupInforBtnGreen();
    });
}

void ScrollController::UnlockNewCharacter() {
    Reload();
    // The new fighter is picked only if a panel was opened from a cell before and this screen is
    // fully shown; otherwise an unlock just rebuilds the grid.
    if (cacheRowCell && cgThis && cgThis->IsFullyShown()) CLickWhenBuy(cacheElement);
}

// Picks for the side being chosen without going through SelectCell, so no click sounds and no
// panel opens.
void ScrollController::CLickWhenBuy(int id) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    (isChoosePlayer ? hub->idPlayerChoose : hub->idNpcChoose) = id;
    OnButtonClick(id);
}

}  // namespace UICanvas::ScrollVesus
