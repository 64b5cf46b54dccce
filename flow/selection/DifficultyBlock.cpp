/*
 * Steps a difficulty with two arrows and redraws its name and rewards. The value belongs to the
 * caller and is changed by reference, while the rewards function is asked again for each value
 * shown, so screens with different payouts can share the block.
 */
#include "flow/selection/DifficultyBlock.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"

void DifficultyBlock::ShowAIMode(ModeNpc value, const Rewards& rewards) const {
    ShowTexts(value, rewards);
    const int level = static_cast<int>(value);
    SetShown(objModeNext, level < 3);
    SetShown(objModePrev, level > 0);
}

void DifficultyBlock::ClickPrevMode(ModeNpc& value, const Rewards& rewards) const {
    const int level = static_cast<int>(value);
    // Already at the lowest level: the arrow is hidden, and the value and texts stay as they are.
    if (level <= 0) {
        SetShown(objModePrev, false);
        return;
    }
    SetShown(objModeNext, true);
    if (level == 1) SetShown(objModePrev, false);
    value = static_cast<ModeNpc>(level - 1);
    ShowTexts(value, rewards);
}

void DifficultyBlock::ClickNextMode(ModeNpc& value, const Rewards& rewards) const {
    const int level = static_cast<int>(value);
    if (level > 2) {
        SetShown(objModeNext, false);
        return;
    }
    SetShown(objModePrev, true);
    // Stepping from 2 lands on 3, the last level, so the arrow goes; from 1 the value becomes 2
    // and the arrow stays.
    if (level == 2) SetShown(objModeNext, false);
    value = static_cast<ModeNpc>(level + 1);
    ShowTexts(value, rewards);
}

void DifficultyBlock::ShowTexts(ModeNpc value, const Rewards& rewards) const {
    if (lcMode) lcMode->SetTerm(std::string(engine::EnumNames<ModeNpc>::Name(value)));
    const auto [gold, gem] = rewards(value);
    if (txtRewardGold) txtRewardGold->text = std::to_string(gold);
    if (txtRewardGem) txtRewardGem->text = std::to_string(gem);
}
