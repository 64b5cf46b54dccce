#pragma once

#include <vector>

#include "core/records/RewardElement.h"
#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class LocalizationParamsManager;
class Text;
}  // namespace engine

// What one of the current boss's reward boxes holds; it only shows, the boss panel pays.
class PanelBossReward : public PanelBase {
public:
    engine::LocalizationParamsManager* lcParamRewardBoss = nullptr;  // "value": the box's health threshold
    engine::Text* txtGold = nullptr;
    engine::Text* txtGem = nullptr;
    engine::Text* txtTicket = nullptr;
    engine::GameObject* objTicket = nullptr;

    // lines by position [0] gold, [1] gems, [2] tickets; index the box number 0 to 3.
    void OpenPopup(const std::vector<RewardElement>& lines, int index);
};
