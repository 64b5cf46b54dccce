#pragma once

#include <array>

#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class LocalizationParamsManager;
}  // namespace engine

// The statistics popup: the player's totals of one mode at a time (0 versus, 1 tournament,
// 2 boss hunt, 3 survival), read from the player record. Each line is a localised text
// whose parameter "value" (for the highest earning "gold" and "gem") takes the figure.
class AchievementInfor : public PanelBase {
public:
    static constexpr int kModes = 4;
    static constexpr int kBosses = 6;

    std::array<engine::GameObject*, kModes> objTextInforModes{};
    engine::LocalizationParamsManager* lcMatchesPlayed = nullptr;
    engine::LocalizationParamsManager* lcWonMatches = nullptr;
    engine::LocalizationParamsManager* lcWinrRate = nullptr;
    engine::LocalizationParamsManager* lcTournamentsParticipated = nullptr;
    engine::LocalizationParamsManager* lcNumberOfChampionships = nullptr;
    engine::LocalizationParamsManager* lcBossDefeated = nullptr;
    engine::LocalizationParamsManager* lcNumberOfSkip = nullptr;
    std::array<engine::LocalizationParamsManager*, kBosses> lcShortestFightDuration{};  // bosses 1 to 6
    engine::LocalizationParamsManager* lcBestScore = nullptr;
    engine::LocalizationParamsManager* lcHighestEarn = nullptr;

    // Shows the mode's group and figures, then opens as a popup.
    void ShowInforMode(int mode);
    // The home screen's back step.
    void ClosePanel();
};
