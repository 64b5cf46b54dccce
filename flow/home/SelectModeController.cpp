/*
 * Drives the classic mode page, from picking a mode and difficulty to opening the next panel. The
 * current mode is kept in ManagerFightMode: RewardMode writes it and repaints the page, and
 * OnDifficultChanged and ButtonGo read it back to choose their branch. The versus difficulty goes
 * into UserEmpty and is saved at once, while the tournament difficulty goes into touramentData and
 * may first need the confirmation popup. Start has to run before the toggles and the drop-down
 * have any effect here.
 */
#include "flow/home/SelectModeController.h"

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/SoundManager.h"
#include "flow/home/ClassStack.h"
#include "flow/home/PopupWarningChangeDifficult.h"
#include "flow/loading/ManagerFightMode.h"

namespace {

// Guards the arrays indexed by mode, since the mode is a cast FightMode and can lie outside them.
bool IsClassic(int mode) { return mode >= 0 && mode < SelectModeController::kClassicModes; }

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Without a holder this gives None, so ButtonGo falls through to the fighter selection and a
// difficulty change is handled as a versus one.
FightMode CurrentMode() {
    const ManagerFightMode* match = ObjectPooling::ManagerFightMode.get();
    return match ? match->fightMode : FightMode::None;
}

void Open(PanelBase* panel, const char* what) {
    if (panel) {
        panel->OpenPanel(ClassStack::kPage, true);
    } else {
        engine::Log::Error(std::string("Classic mode panel: no ") + what + " panel");
    }
}

// The reward row of a difficulty; null, with a logged error, without a hub (no rows) or a row.
template <class Row>
const Row* FindReward(const char* what, const std::vector<Row>* rows, int difficulty) {
    if (!rows) {
        engine::Log::Error(std::string(what) + " rewards: no data hub; the rewards are hidden");
        return nullptr;
    }
    // Negative values are refused before the cast to size_t, where they would turn into huge
    // indexes. With three rows, 0 to 2 pass and 3 is logged and yields null.
    if (difficulty < 0 || difficulty >= static_cast<int>(rows->size())) {
        engine::Log::Error(std::string(what) + " rewards: no row for difficulty " + std::to_string(difficulty) +
                           "; the rewards are hidden");
        return nullptr;
    }
    // Points into the hub's own list, so use it at once and don't keep it across changes to that
    // list.
    return &(*rows)[static_cast<size_t>(difficulty)];
}

}  // namespace

void SelectModeController::Start() {
    for (int mode = 0; mode < kClassicModes; ++mode) {
        if (engine::Toggle* toggle = toggleModeGames[mode]) {
            // The index is captured by value, so each toggle keeps reporting its own mode after
            // the loop has moved on.
            toggle->onValueChanged.AddListener([this, mode](bool) { RewardMode(mode); });
        }
    }
    if (dropDownDifficult)
        dropDownDifficult->onValueChanged.AddListener([this](int value) { OnDifficultChanged(value); });
}

// PanelBase::OpenPanel calls this on every opening, after the push onto the stack, so it must be
// fit to run repeatedly.
void SelectModeController::FirstOpenPanel() {
    ManagerFightMode* match = ObjectPooling::ManagerFightMode.get();
    if (!match) {
        engine::Log::Error("Classic mode panel: no match-kind holder registered");
        return;
    }
    // FakeAIReal is turned into StoryMode before the cast below, so the toggle, the title and the
    // stored mode all agree on story.
    if (match->fightMode == FightMode::FakeAIReal) match->fightMode = FightMode::StoryMode;
    const int mode = static_cast<int>(match->fightMode);
    if (IsClassic(mode)) {
        if (engine::Toggle* toggle = toggleModeGames[mode]) toggle->SetIsOn(true);
        // One number serves as enum value, toggle index and term suffix: mode 2 selects toggle 2
        // and the term MODE2. Reordering FightMode would therefore break all three.
        if (lcModeName) lcModeName->SetTerm("MODE" + std::to_string(mode));
    }
    // Called directly as well, so the page is filled even when the toggle was already on and its
    // value didn't change.
    RewardMode(mode);
    if (match->fightMode == FightMode::VersusMode) {
        if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
            SetDifficult(static_cast<int>(hub->UserEmpty.versusMode));
            ShowVersusReward(static_cast<int>(hub->UserEmpty.versusMode));
        }
    }
}

void SelectModeController::RewardMode(int mode) {
    if (IsClassic(mode)) {
        if (imgMode) imgMode->color = colorMode[mode];
        if (lcModeName) lcModeName->SetTerm("MODE" + std::to_string(mode));
        SetTextColor(mode);
    }
    // Stored before the hub is checked, so the chosen mode counts for ButtonGo even if the rewards
    // can't be shown.
    if (ManagerFightMode* match = ObjectPooling::ManagerFightMode.get())
        match->fightMode = static_cast<FightMode>(mode);
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Classic mode panel: no data hub");
        return;
    }
    std::string description;
    switch (static_cast<FightMode>(mode)) {
        case FightMode::StoryMode:
            SetShown(objAiLevel, false);
            if (dropDownDifficult) SetShown(dropDownDifficult->gameObject, false);
            SetText(txtGoldReward, "???");
            SetText(txtGemReward, "???");
            SetShown(objReward, true);
            SetShown(objRewardCharacter, true);
            // Shown again explicitly, because a tournament row without gems hides it.
            SetShown(objGemReward, true);
            description = "INFORMODESTORY";
            break;
        case FightMode::VersusMode:
            SetShown(objAiLevel, true);
            if (dropDownDifficult) SetShown(dropDownDifficult->gameObject, true);
            SetDifficult(static_cast<int>(hub->UserEmpty.versusMode));
            // Shown before ShowVersusReward, which hides it again when the difficulty has no row;
            // the other order would leave stale amounts on screen.
            SetShown(objReward, true);
            SetShown(objRewardCharacter, false);
            // Reads the drop-down after SetDifficult has filled it, so the row is the one for the
            // saved versus difficulty.
            ShowVersusReward(dropDownDifficult ? dropDownDifficult->value() : 0);
            description = "INFORMODEVERSUS";
            break;
        case FightMode::Tourament:
            SetShown(objAiLevel, true);
            if (dropDownDifficult) SetShown(dropDownDifficult->gameObject, true);
            SetShown(objReward, true);
            SetShown(objRewardCharacter, false);
            ShowTouramentReward(dropDownDifficult ? dropDownDifficult->value() : 0);
            SetDifficult(static_cast<int>(hub->touramentData.currentDifficult));
            description = "INFORMODETOURNAMENT";
            break;
        case FightMode::Training:
            SetShown(objAiLevel, false);
            if (dropDownDifficult) SetShown(dropDownDifficult->gameObject, false);
            SetShown(objReward, false);
            description = "INFORMODETRAINING";
            break;
        default:
            // Other modes keep the description and reward area of the previous one, though the
            // mode itself has already been stored.
            return;
    }
    if (lcInforMode) lcInforMode->SetTerm(description);
}

// Sets every toggle, so a mode outside the range switches them all off.
void SelectModeController::SetToggleState(int mode) {
    for (int index = 0; index < kClassicModes; ++index) {
        if (toggleModeGames[index]) toggleModeGames[index]->SetIsOn(index == mode);
    }
}

void SelectModeController::SetTextColor(int mode) {
    for (int index = 0; index < kClassicModes; ++index) {
        if (stringModeName[index]) stringModeName[index]->color = index == mode ? kNameChosen : kNameOther;
    }
}

void SelectModeController::OnDifficultChanged(int value) {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    // A tournament choice must not reach the versus record below, which is saved immediately.
    if (CurrentMode() == FightMode::Tourament) {
        ChangeDifficultTouramentMode();
        return;
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Classic mode panel: no data hub");
        return;
    }
    hub->UserEmpty.versusMode = static_cast<ModeNpc>(value);
    hub->SaveUserEmpty();
    ShowVersusReward(value);
}

void SelectModeController::ChangeDifficultTouramentMode() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || !dropDownDifficult) {
        engine::Log::Error("Classic mode panel: no data hub or difficulty drop-down");
        return;
    }
    TouramentData& bracket = hub->touramentData;
    const int chosen = dropDownDifficult->value();
    // Asks only when a started bracket in wave 3 or earlier would change difficulty. In wave 2 at
    // difficulty 0, choosing 1 opens the popup and leaves 0 stored; in wave 4 the same choice is
    // applied directly. Choosing the stored value again never asks.
    if (bracket.isFirtClickGoTourament && bracket.wave <= 3 && static_cast<int>(bracket.currentDifficult) != chosen) {
        // The running bracket keeps its difficulty until the player confirms.
        if (popupChangeDifficult) {
            popupChangeDifficult->OpenPanel(ClassStack::kPopup, false);
        } else {
            engine::Log::Error("Classic mode panel: no difficulty confirmation popup");
        }
        return;
    }
    ShowTouramentReward(chosen);
    bracket.currentDifficult = static_cast<ModeNpc>(chosen);
}

// PopupWarningChangeDifficult::ClickYes calls this before it stores the new difficulty, so the row
// is taken from the drop-down and not from touramentData.
void SelectModeController::ChangeInforDifficultTourament() {
    SetShown(objReward, true);
    ShowTouramentReward(dropDownDifficult ? dropDownDifficult->value() : 0);
}

void SelectModeController::ButtonGo() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    switch (CurrentMode()) {
        case FightMode::VersusMode:
            Open(versusModeController, "versus");
            return;
        case FightMode::StoryMode:
            // The map needs a story fighter, so without one, or without a hub to tell, the player
            // goes to the fighter selection first.
            if (hub && hub->storyData.characterSelect != CharacterID::None) {
                Open(storyMapPanel, "story map");
            } else {
                Open(chooseFightCharacterPanel, "fighter selection");
            }
            return;
        case FightMode::Tourament:
            // A bracket already entered is resumed directly; otherwise a fighter is chosen first.
            if (hub && hub->touramentData.isFirtClickGoTourament) {
                Open(touramentPanel, "tournament bracket");
            } else {
                Open(chooseFightCharacterPanel, "fighter selection");
            }
            return;
        default:
            Open(chooseFightCharacterPanel, "fighter selection");
    }
}

void SelectModeController::SetDifficult(int value) {
    if (dropDownDifficult) dropDownDifficult->SetValue(value);
}

void SelectModeController::ShowVersusReward(int difficulty) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const auto* row = FindReward("Versus", hub ? &hub->dataVersusReward.listReward : nullptr, difficulty);
    if (!row) {
        SetShown(objReward, false);
        return;
    }
    SetText(txtGoldReward, std::to_string(row->rewardGolds));
    SetText(txtGemReward, std::to_string(row->rewardGems));
    // Undoes the hiding done by a tournament row with zero gems.
    SetShown(objGemReward, true);
}

void SelectModeController::ShowTouramentReward(int difficulty) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const auto* row =
        FindReward("Tournament", hub ? &hub->dataTouramentReward.listModeTouramentReward : nullptr, difficulty);
    if (!row) {
        SetShown(objReward, false);
        return;
    }
    SetText(txtGoldReward, std::to_string(row->goldReward));
    SetText(txtGemReward, std::to_string(row->gemsReward));
    // A row of 500 gold and 0 gems shows the gold alone, with the gem part hidden.
    SetShown(objGemReward, row->gemsReward != 0);
}
