#pragma once

#include <array>
#include <string>

class DayReward;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One day tile of the daily reward panel.
struct DayEmpty {
    engine::Text* txtParamDay = nullptr;
    engine::Text* txtValueReward = nullptr;
    engine::GameObject* objClaimed = nullptr;
    engine::Image* imgHightLight = nullptr;

    // sprites: the tile backgrounds, 0 normal and 1 for the day to claim next.
    void SetData(const DayReward& day, const std::array<std::string, 2>& sprites);
};
