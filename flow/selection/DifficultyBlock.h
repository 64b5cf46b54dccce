#pragma once

#include <functional>
#include <utility>

#include "core/records/ModeNpc.h"

namespace engine {
class GameObject;
class Localize;
class Text;
}  // namespace engine

// A difficulty from Easy (0) to Extreme (3) with its gold and gem rewards and two arrows
// that step it; an arrow is hidden at its end.
struct DifficultyBlock {
    // The gold and gem rewards of a difficulty.
    using Rewards = std::function<std::pair<int, int>(ModeNpc)>;

    engine::Localize* lcMode = nullptr;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;
    engine::GameObject* objModePrev = nullptr;
    engine::GameObject* objModeNext = nullptr;

    void ShowAIMode(ModeNpc value, const Rewards& rewards) const;
    void ClickPrevMode(ModeNpc& value, const Rewards& rewards) const;
    void ClickNextMode(ModeNpc& value, const Rewards& rewards) const;

private:
    void ShowTexts(ModeNpc value, const Rewards& rewards) const;
};
