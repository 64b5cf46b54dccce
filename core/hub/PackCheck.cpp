/*
 * Answers ownership questions by scanning the catalogue's reward lists and the collection records.
 * A fighter counts as owned when its unlock type is None.
 */
#include "core/hub/PackCheck.h"

#include <algorithm>

std::optional<size_t> PackCheck::FindPack(const IAPDataSave& catalogue, int characterID) {
    std::optional<size_t> match;
    const auto& entries = catalogue.listIapElement;
    // The size test covers a catalogue shorter than the pack range: with three entries, position 2
    // is the last one looked at.
    for (size_t i = kFirstFighterPack; i <= kLastFighterPack && i < entries.size(); ++i) {
        const auto& rewards = entries[i].listRewardIap;
        const bool gives = std::any_of(rewards.begin(), rewards.end(), [characterID](const RewardIap& reward) {
            return reward.rewardType == RewardType::Character && reward.valueReward == characterID;
        });
        if (gives) match = i;
    }
    return match;
}

bool PackCheck::AllFightersOwned(const IapElement& pack, const CollectionLookup& lookup) {
    for (const auto& reward : pack.listRewardIap) {
        // Other rewards have no owner to check, so a pack without a fighter reward comes out true.
        if (reward.rewardType != RewardType::Character) continue;
        const ElementDataCharacter* record = lookup.Find(reward.valueReward);
        // A fighter without a record counts as not owned.
        if (!record || record->unlockType != UnlockType::None) return false;
    }
    return true;
}

bool PackCheck::AllOwned(const std::vector<ElementDataCharacter>& roster) {
    return std::all_of(roster.begin(), roster.end(),
                       [](const ElementDataCharacter& record) { return record.unlockType == UnlockType::None; });
}
