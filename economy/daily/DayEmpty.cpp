/*
 * Fills one tile of the daily panel from a day record, leaving out any widget that is not wired.
 */
#include "economy/daily/DayEmpty.h"

#include "core/ObjectPooling.h"
#include "core/records/DayReward.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DayEmpty::SetData(const DayReward& day, const std::array<std::string, 2>& sprites) {
    if (txtParamDay) txtParamDay->text = std::to_string(day.idDay);
    if (txtValueReward) {
        const ObjectPooling* hub = ObjectPooling::THIS.get();
        if (day.reward.typeReward == RewardType::Character) {
            // For a fighter valueReward is an id to look up, not an amount; without a hub or a
            // stats record the text is blank.
            const auto stats = hub ? hub->dataCharacter.GetPrivateData(day.reward.valueReward) : std::nullopt;
            txtValueReward->text = stats ? stats->strName : std::string();
        } else {
            std::string text = "+";
            text += std::to_string(day.reward.valueReward);
            txtValueReward->text = std::move(text);
        }
    }
    const bool claimed = day.rewardState == DailyRewardState::CLAIMED;
    // Sprite 1 goes to UNCLAIMED_AVAILABLE alone; every other state, claimed included, gets sprite
    // 0.
    if (imgHightLight)
        imgHightLight->sprite = sprites[day.rewardState == DailyRewardState::UNCLAIMED_AVAILABLE ? 1 : 0];
    if (objClaimed) objClaimed->SetActive(claimed);
}
