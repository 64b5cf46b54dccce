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
class LocalizationParamsManager;
class Text;
}  // namespace engine

// A row of the achievement tab: title, the next tier's requirement, progress towards it,
// the per-tier reward tiles and Claim while a reached tier is unpaid, Go otherwise.
class AchievementCellView : public engine::ScrollerCellView {
public:
    engine::Localize* lcTitle = nullptr;
    engine::LocalizationParamsManager* paramRequire = nullptr;  // "value": the next tier's total
    engine::Text* txtProgress = nullptr;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;
    std::array<engine::GameObject*, 2> objButtonGo_Claim{};  // [0] Go, [1] Claim
    engine::Image* sliderProgress = nullptr;
    std::array<engine::GameObject*, 2> objRewardGoldGem{};  // [0] gold tile, [1] gem tile
    std::optional<QuestAchievementEnum> elementDataQuest;   // the bound achievement

    // Shows the achievement; one the list lacks leaves the row as it was.
    void SetData(const GoalRowData& data);
    // Pays every reached tier not yet paid.
    void Claim();
    // Leads to where the achievement is advanced.
    void Go();
};
