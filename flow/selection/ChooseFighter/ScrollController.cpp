/*
 * Drives the fighter selection: it stores the pick in the slot of the current mode, keeps the info
 * card and buttons in step, and starts the match or opens the mode's next page. A click runs
 * SelectCell, which raises onSelectedChangeDelegate; the cell with that id calls back into
 * SetupInforChar, which fills the card and sets the cached ids. The price, advert and unlock
 * handlers work on those cached ids, so they depend on a fighter having been shown. FirstOpenPanel
 * builds the cells before it raises the event.
 */
#include "flow/selection/ChooseFighter/ScrollController.h"

#include <string>

#include "engine/core/ResetHooks.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/SelectionServices.h"

namespace UICanvas::ChooseFighter {

engine::Ref<ScrollController> ScrollController::THIS;
engine::UiEvent<int> ScrollController::onSelectedChangeDelegate;
engine::UiEvent<int> ScrollController::onChangeCharacterStory;
engine::UiEvent<int> ScrollController::onChangeCharacterBossHun;

// These statics outlive any one screen, so without the reset old listeners would still be called.
ENGINE_RESET_HOOK(ChooseFighter_ScrollController, [] {
    ScrollController::THIS = nullptr;
    ScrollController::onSelectedChangeDelegate.RemoveAllListeners();
    ScrollController::onChangeCharacterStory.RemoveAllListeners();
    ScrollController::onChangeCharacterBossHun.RemoveAllListeners();
});

namespace {

constexpr int kScrollRowsDivisor = 4;

// Both forms count: the Custom id itself and the class ids that SetupInforChar computes, which
// start at 190.
bool IsCustomHero(int id) { return id == static_cast<int>(CharacterID::Custom) || id > 188; }

}  // namespace

void ScrollController::Start() {
    THIS = this;
    Reload();
}

void ScrollController::FirstOpenPanel() {
    Reload();
    InitData();
}

void ScrollController::Reload() { RebuildCells(0); }

// Returns a pointer into the hub's own data, so writing through it changes the pick at once, in
// memory. Null without a hub or for a mode that has no slot here; check before use.
CharacterID* ScrollController::PickSlot(FightMode mode) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return nullptr;
    switch (mode) {
        case FightMode::StoryMode:
            return &hub->storyData.characterSelect;
        case FightMode::Tourament:
            return &hub->touramentData.characterSelect;
        case FightMode::Training:
            return &hub->UserEmpty.characterSelect;
        case FightMode::BossHun:
            return &hub->UserEmpty.characterIdBossHun;
        case FightMode::Survival:
            return &hub->UserEmpty.characterIdSurvival;
        default:
            return nullptr;
    }
}

void ScrollController::InitData() {
    const FightMode mode = SelectionServices::CurrentFightMode();
    const CharacterID* slot = PickSlot(mode);
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!slot || !hub) return;
    const int pick = static_cast<int>(*slot);
    indexCharacterCache = pick;
    const int position = hub->GetIndexDataCollectionById(pick);
    cacheElement = pick;
    OnButtonClick(pick);
    // The list scrolls by rows of four fighters: position 10 gives 10 / 4 = row 2, counted from 0.
    if (vScroller) vScroller->JumpToDataIndex(position / kScrollRowsDivisor);
    if (objReward_Mode) objReward_Mode->SetActive(mode == FightMode::Tourament);
    if (mode == FightMode::Tourament) ShowAIMode();
    ShowFight_NotFightBtn(hub->GetDataCollectElementById(cacheElement));
}

void ScrollController::OnButtonClick(int id) { onSelectedChangeDelegate.Invoke(id); }

void ScrollController::SetupInforChar(int id) {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    int statsId = id;
    // The classes take every second id: class 0 gives 190, class 1 gives 192, class 2 gives 194.
    if (IsCustomHero(id)) statsId = 2 * hub->UserEmpty.indexClass + 190;
    const auto stats = hub->dataCharacter.GetPrivateData(statsId);
    if (!stats) {
        engine::Log::Error("Fighter selection: no stats record for fighter " + std::to_string(statsId));
        // Leaves before the cached ids change, so the card and the unlock button stay on the last
        // fighter.
        return;
    }
    cacheElementData = *stats;
    if (IsCustomHero(id)) {
        // The two ids differ for the custom hero: the marker needs the Custom id, the collection
        // lookup the class id.
        indexCharacterCache = static_cast<int>(CharacterID::Custom);
        cacheCollectionData = statsId;
        FighterArt::ShowCustomHero(skeletonPlayer, vectorScale * 2.0f);
    } else {
        cacheCollectionData = static_cast<int>(stats->name);
        FighterArt::ShowIdle(skeletonPlayer, *stats, vectorScale);
        indexCharacterCache = static_cast<int>(stats->name);
    }
    card.Show(cacheElementData);
    if (const ElementDataCharacter* record = hub->GetDataCollectElementById(cacheCollectionData)) {
        unlock.Show(*record);
    } else {
        engine::Log::Error("Fighter selection: no collection record for fighter " +
                           std::to_string(cacheCollectionData));
    }
}

// Without a record both buttons keep their state. Any unlock type but None counts as locked: the
// not-fight button appears and Go stops reacting.
void ScrollController::ShowFight_NotFightBtn(const ElementDataCharacter* record) {
    if (!objBtnNotFight) return;
    if (!record) {
        engine::Log::Error("Fighter selection: the pick has no collection record");
        return;
    }
    const bool locked = record->unlockType != UnlockType::None;
    if (objBtnNotFight->activeSelf() != locked) objBtnNotFight->SetActive(locked);
    if (btnGo) btnGo->interactable = !locked;
}

void ScrollController::SelectCell(int id) {
    SelectionServices::PlayClick();
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    const ElementDataCharacter* record = hub->GetDataCollectElementById(id);
    // Comes before the slot check, so the buttons follow the click even in a mode without a slot.
    ShowFight_NotFightBtn(record);
    const FightMode mode = SelectionServices::CurrentFightMode();
    CharacterID* slot = PickSlot(mode);
    if (!slot) return;
    const bool owned = record && record->unlockType == UnlockType::None;
    // A locked fighter can be looked at but does not replace the stored pick.
    if (owned && static_cast<int>(*slot) != id) *slot = static_cast<CharacterID>(id);
    OnButtonClick(id);
    if (mode == FightMode::Training) hub->idNpcChoose = 0;
}

void ScrollController::ButtonPrice() {
    UnlockButton::Press(this, cacheCollectionData, cacheElementData, {m_PopupConfirm, m_PopupNotEnoughMoney, nullptr});
}

void ScrollController::ButtonGo() {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    const auto open = [](PanelBase* page, const char* name) {
        if (page) {
            page->OpenPanel(0, true);
        } else {
            engine::Log::Error(std::string("Fighter selection: no ") + name);
        }
    };
    switch (SelectionServices::CurrentFightMode()) {
        case FightMode::Tourament:
            // SetWave1_16 runs only while the flag is unset; later presses open the panel with the
            // tournament as it stands.
            if (!hub->touramentData.isFirtClickGoTourament) {
                hub->touramentData.isFirtClickGoTourament = true;
                hub->touramentData.SetWave1_16();
            }
            SelectionServices::BackClick();
            open(touramentPanel, "tournament panel");
            break;
        case FightMode::BossHun:
            // The flag serves one press: the stored pick goes to the listeners and no panel is
            // opened. Once cleared, the next Go opens the boss-hunt panel, unless the flag is set
            // again. Story mode below works the same way.
            if (isChangeHeroBossHun) {
                ChangeHeroBossHun();
                isChangeHeroBossHun = false;
                SelectionServices::BackClick();
            } else {
                SelectionServices::BackClick();
                open(panelBossHun, "boss-hunt panel");
            }
            // Both branches end here, so the pick is saved either way.
            hub->SaveUserEmpty();
            break;
        case FightMode::StoryMode:
            if (isChangeHeroStory) {
                ChangeHero();
                isChangeHeroStory = false;
                SelectionServices::BackClick();
            } else {
                SelectionServices::BackClick();
                open(panelStoryMap, "story map");
            }
            hub->SaveStoryData();
            break;
        default:
            SelectionServices::LoadScene("GamePlay");
            break;
    }
}

void ScrollController::ClickNotFight() {
    if (!txtNotUnlock) return;
    engine::Text* text = txtNotUnlock;
    // Fades in over one second, then jumps back to transparent white, ready for the next click.
    // The lambda captures the text, not the screen.
    engine::DOFade(text, 1, 1).OnComplete([text] {
        engine::Color hidden = engine::Color::white();
        hidden.a = 0;
        text->color = hidden;
    });
}

// Returns a lookup that captures nothing and asks for the hub at each call. A negative mode would
// turn into a huge size_t, so the one bounds check covers both ends; a miss gives {0, 0}.
DifficultyBlock::Rewards ScrollController::TouramentRewards() {
    return [](ModeNpc mode) {
        const ObjectPooling* hub = ObjectPooling::THIS.get();
        const size_t index = static_cast<size_t>(mode);
        if (!hub || index >= hub->dataTouramentReward.listModeTouramentReward.size()) {
            engine::Log::Error("Fighter selection: no tournament reward for difficulty " + std::to_string(index));
            return std::pair<int, int>{0, 0};
        }
        const auto& reward = hub->dataTouramentReward.listModeTouramentReward[index];
        return std::pair<int, int>{reward.goldReward, reward.gemsReward};
    };
}

void ScrollController::ShowAIMode() {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        modeBlock.ShowAIMode(hub->touramentData.currentDifficult, TouramentRewards());
    }
}

void ScrollController::ClickPrevMode() {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        modeBlock.ClickPrevMode(hub->touramentData.currentDifficult, TouramentRewards());
    }
}

void ScrollController::ClickNextMode() {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        modeBlock.ClickNextMode(hub->touramentData.currentDifficult, TouramentRewards());
    }
}

void ScrollController::WatchAdsUnlock() {
    UnlockButton::CountWatchedAd(cacheCollectionData, m_PopupUnlockCharacter,
                                 [this](const ElementDataCharacter& record) { unlock.Show(record); });
}

void ScrollController::UnlockNewCharacter() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub && hub->GetDataCollectElementById(cacheCollectionData)) {
        CLickWhenBuy(cacheCollectionData);
        ShowFight_NotFightBtn(hub->GetDataCollectElementById(cacheCollectionData));
    }
    // Runs even without a record. Cells hold the owned flag from when the list was built, so they
    // need a rebuild to show the new fighter.
    Reload();
}

// Like SelectCell, but silent, and it raises the event even when the mode has no slot. The unlock
// type is checked here too, so the slot only takes an owned fighter.
void ScrollController::CLickWhenBuy(int id) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(id) : nullptr;
    CharacterID* slot = PickSlot(SelectionServices::CurrentFightMode());
    if (slot && record && record->unlockType == UnlockType::None) *slot = static_cast<CharacterID>(id);
    OnButtonClick(id);
}

void ScrollController::ChangeHero() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub && onChangeCharacterStory.listenerCount() > 0) {
        // Sends the stored pick, not the fighter on the card, so looking at a locked one changes
        // nothing for the listeners.
        onChangeCharacterStory.Invoke(static_cast<int>(hub->storyData.characterSelect));
    }
}

void ScrollController::ChangeHeroBossHun() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub && onChangeCharacterBossHun.listenerCount() > 0) {
        onChangeCharacterBossHun.Invoke(static_cast<int>(hub->UserEmpty.characterIdBossHun));
    }
}

}  // namespace UICanvas::ChooseFighter
