/*
 * Supplies the wheel's table and maps a roll to one of its slots. Load reads the asset or starts
 * from Fallback, then replaces only what fails its check: the slot list as a whole, or the
 * ten-spin price alone. SlotForRoll works on the list it is handed and does not depend on Load
 * having run.
 */
#include "economy/spin/SpinData.h"

#include "core/hub/HubAsset.h"
#include "engine/core/Log.h"

int SpinData::SlotForRoll(const std::vector<PercentRoll>& slots, int roll) {
    // Both limits are needed: slots past the eighth are ignored, and a shorter list is not read
    // beyond its end.
    for (int slot = 0; slot < kSlots && slot < static_cast<int>(slots.size()); ++slot) {
        if (slots[slot].Holds(roll)) return slot;
    }
    return 0;
}

SpinData SpinData::Fallback() {
    SpinData data;
    data.numberGemSpend10Roll = 90;
    const auto slot = [&data](int from, int to, RewardType type, int value) {
        data.percentRotate.push_back(PercentRoll{{from, to}, type, value});
    };
    // Each band starts at the number where the one before it ends, so moving a boundary means
    // changing two lines. The fighter's band, 1030 to 1040, is about 1% of the range.
    slot(0, 300, RewardType::Gold, 100);
    slot(300, 450, RewardType::Gem, 5);
    slot(450, 650, RewardType::Gold, 300);
    slot(650, 750, RewardType::Ticket, 1);
    slot(750, 880, RewardType::Gold, 500);
    slot(880, 960, RewardType::Gem, 10);
    slot(960, 1030, RewardType::Gold, 1000);
    slot(1030, kRolls, RewardType::Character, kPrizeFighter);
    return data;
}

SpinData SpinData::Load() {
    auto read = HubAsset::TryLoad<SpinData>(kAsset);
    SpinData data = read ? std::move(read.value()) : Fallback();
    if (!read) engine::Log::Error("Lucky spin: the wheel takes its safe table");
    const SpinData safe = Fallback();
    // The size is tested first because the next branch indexes slot 7.
    if (static_cast<int>(data.percentRotate.size()) < kSlots) {
        engine::Log::Error("Lucky spin: the wheel's table holds " + std::to_string(data.percentRotate.size()) +
                           " slots, not " + std::to_string(kSlots) + "; the safe table is used");
        data.percentRotate = safe.percentRotate;
    } else if (const PercentRoll& fighter = data.percentRotate[kFighterSlot];
               fighter.rewardSpin != RewardType::Character || fighter.valueReward != kPrizeFighter) {
        engine::Log::Error("Lucky spin: slot " + std::to_string(kFighterSlot) + " does not pay fighter " +
                           std::to_string(kPrizeFighter) + "; the safe table is used");
        data.percentRotate = safe.percentRotate;
    }
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // takes the safe price.
    if (!(data.numberGemSpend10Roll > 0)) {
        engine::Log::Error("Lucky spin: the ten-spin price " + std::to_string(data.numberGemSpend10Roll) +
                           " is not above zero; it costs " + std::to_string(safe.numberGemSpend10Roll) + " gems");
        data.numberGemSpend10Roll = safe.numberGemSpend10Roll;
    }
    return data;
}
