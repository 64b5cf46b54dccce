#pragma once

#include "core/records/FightMode.h"
#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
}

// The home screen's mode panel: one button per game mode, each setting the match kind
// and opening the mode's next panel.
class SelectModeUI : public PanelBase {
public:
    // The PVP button opens from the story level after this index on.
    static constexpr int kPvpStoryIndex = 35;

    PanelBase* versusModeController = nullptr;       // the versus screen, wired by the lead
    PanelBase* chooseFightCharacterPanel = nullptr;  // the fighter selection, wired by the lead
    PanelBase* storyMapPanel = nullptr;
    PanelBase* touramentPanel = nullptr;
    PanelBase* bossPanel = nullptr;
    PanelBase* panelPvp = nullptr;
    PanelBase* pvpRequireStoryPVP = nullptr;
    engine::GameObject* objLockPvP = nullptr;

    void FirstOpenPanel() override;

    void SelectStory();
    void SelectVersus();
    void SelectTournament();
    void SelectBossPanel();
    void SelectSurvivalPanel();
    void SelectTraining();
    void SelectPvPPanel();

private:
    void Go(FightMode mode, PanelBase* destination, const char* what);
};
