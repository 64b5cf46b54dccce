#pragma once

#include "core/records/RewardType.h"
#include "economy/shop/DealState.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// One daily video deal of the shop, gold or gems: its lock and marks show whether it was
// taken today, is the next one, or comes later.
class DealElementShop : public engine::Component {
public:
    RewardType rewardType = RewardType::Gold;
    engine::Button* btn = nullptr;  // the button on its own object, taken when it wakes
    engine::GameObject* objLock = nullptr;
    engine::GameObject* objUnClaim = nullptr;
    engine::GameObject* objClaimed = nullptr;

    DealElementShop() { SetReceivesFrames(false); }

    void Awake() override;
    void SetData(DealState state);
    // The slot's button: asks for the deal's video while deals of its currency are left today.
    void ClickWatch();
};
