#pragma once

#include <array>
#include <optional>

#include "core/records/QuestAchievementEnum.h"
#include "economy/quests/GoalScroller.h"
#include "engine/ui/ScrollerCellView.h"

namespace engine {
class GameObject;
class Image;
class Localize;
class Text;
}  // namespace engine

// A row of the quest tab: title, progress capped at the target, its reward tiles and one
// of the Go, Claim and Claimed buttons by the quest's state.
class QuestCellView : public engine::ScrollerCellView {
public:
    engine::Localize* lcTitle = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;
    std::array<engine::GameObject*, 3> objButtonGo_Claim_Claimed{};  // by MissionState
    engine::Image* sliderProgress = nullptr;                         // its fill is the progress
    std::array<engine::GameObject*, 2> objRewardGoldGem{};           // [0] gold tile, [1] gem tile
    std::optional<QuestAchievementEnum> elementDataQuest;            // the bound quest
    bool flagClaim = false;                                          // claimed once in this binding

    // Shows the quest; one the list lacks leaves the row as it was.
    void SetData(const GoalRowData& data);
    // Pays the quest's reward lines and marks it claimed, once per binding.
    void Claim();
    // Leads to where the quest is played.
    void Go();
};
