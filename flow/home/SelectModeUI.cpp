/*
 * Each mode button records its match kind in the shared ManagerFightMode holder and then opens a
 * panel; all but PVP do both through Go, while PVP passes its own gates first. Story, tournament
 * and boss hunt look in the data hub to choose between the mode's own panel and the fighter
 * selection. FirstOpenPanel prepares that hub data by turning stored custom forms back into the
 * placeholder that the scene switch resolves anew.
 */
#include "flow/home/SelectModeUI.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/LoginToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/ManagerFightMode.h"
#include "online/account/Popup_NoInternet.h"

namespace {

// Ids above this are custom hero classes; a pick slot holds the placeholder instead.
constexpr int kLastRosterId = 188;

// The scene switch writes the resolved custom form into the pick slot, for example 194 for class
// 2. As 194 is above 188 the slot becomes Custom again, so the next fight follows the class chosen
// by then. Roster ids stay as they are.
void PutBackCustomClass(CharacterID& slot) {
    if (static_cast<int>(slot) > kLastRosterId) slot = CharacterID::Custom;
}

// False means that no holder took the mode; Go then opens nothing, so no panel appears with a
// stale match kind.
bool SetFightMode(FightMode mode) {
    ManagerFightMode* match = ObjectPooling::ManagerFightMode.get();
    if (!match) {
        engine::Log::Error("Mode panel: no match-kind holder registered");
        return false;
    }
    match->SetFightMode(mode);
    return true;
}

}  // namespace

void SelectModeUI::FirstOpenPanel() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Mode panel: no data hub");
        return;
    }
    // The comparison is strict: progress 35 keeps the lock and 36 hides it, matching the gate in
    // SelectPvPPanel.
    if (hub->storyData.maxIndexOpen > kPvpStoryIndex && objLockPvP) objLockPvP->SetActive(false);
    PutBackCustomClass(hub->storyData.characterSelect);
    PutBackCustomClass(hub->touramentData.characterSelect);
    PutBackCustomClass(hub->UserEmpty.characterSelect);
    PutBackCustomClass(hub->UserEmpty.characterIdBossHun);
    PutBackCustomClass(hub->UserEmpty.characterIdSurvival);
}

// The mode is stored before the destination is checked, so a missing panel still leaves the new
// match kind set. The text in what serves only the log.
void SelectModeUI::Go(FightMode mode, PanelBase* destination, const char* what) {
    if (!SetFightMode(mode)) return;
    if (!destination) {
        engine::Log::Error(std::string("Mode panel: no ") + what + " panel");
        return;
    }
    destination->OpenPanel(ClassStack::kPage, true);
}

void SelectModeUI::SelectStory() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // A missing hub counts as no pick and leads to the fighter selection.
    const bool hasPick = hub && hub->storyData.characterSelect != CharacterID::None;
    if (hasPick) {
        Go(FightMode::StoryMode, storyMapPanel, "story map");
    } else {
        Go(FightMode::StoryMode, chooseFightCharacterPanel, "fighter selection");
    }
}

void SelectModeUI::SelectVersus() { Go(FightMode::VersusMode, versusModeController, "versus"); }

void SelectModeUI::SelectTournament() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // The tournament goes by this flag, not by its stored pick as story and boss hunt do.
    if (hub && hub->touramentData.isFirtClickGoTourament) {
        Go(FightMode::Tourament, touramentPanel, "tournament bracket");
    } else {
        Go(FightMode::Tourament, chooseFightCharacterPanel, "fighter selection");
    }
}

void SelectModeUI::SelectBossPanel() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub && hub->UserEmpty.characterIdBossHun != CharacterID::None) {
        Go(FightMode::BossHun, bossPanel, "boss hunt");
    } else {
        Go(FightMode::BossHun, chooseFightCharacterPanel, "fighter selection");
    }
}

void SelectModeUI::SelectSurvivalPanel() { Go(FightMode::Survival, chooseFightCharacterPanel, "fighter selection"); }

void SelectModeUI::SelectTraining() { Go(FightMode::Training, chooseFightCharacterPanel, "fighter selection"); }

// The gates run in order: story progress, internet, login, panel. Each returns before the match
// kind is touched, so a refused attempt keeps the earlier mode.
void SelectModeUI::SelectPvPPanel() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || hub->storyData.maxIndexOpen <= kPvpStoryIndex) return;
    if (!ObjectPooling::HasInternet()) {
        Popup_NoInternet::OpenHeld("PVP");
        return;
    }
    if (!LoginToken::IsLoggedIn()) {
        MainMenuCanvas* home = ObjectPooling::MainMenu.get();
        if (home && home->panelLogin) {
            home->panelLogin->OpenPanel(ClassStack::kPopup, false);
        } else {
            engine::Log::Error("PVP: not logged in and no login panel");
        }
        return;
    }
    if (!panelPvp) {
        engine::Log::Error("Mode panel: no PVP panel");
        return;
    }
    panelPvp->OpenPanel(ClassStack::kPage, true);
    SetFightMode(FightMode::FakeAIReal);
}
