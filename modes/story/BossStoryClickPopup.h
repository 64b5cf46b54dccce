#pragma once

#include <array>

#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The popup of a chapter boss that still holds its reward fighter: the fighter and the boss
// level's first-win gold and gems.
class BossStoryClickPopup : public PanelBase {
public:
    std::array<engine::GameObject*, 3> objReward{};
    engine::Image* imgRewardCharacter = nullptr;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;

    void SetData(int indexbigMap);
};
