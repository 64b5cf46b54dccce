#pragma once

// The kind of a reward line.
enum class RewardType {
    Gold = 0,
    Gem = 1,
    Character = 2,
    Packcharacter = 3,
    Ticket = 4,
};

// The claim mode of the shared reward popup: a rewarded video multiplies by 2 or 3.
enum class TypeRewardPopup {
    Claim = 0,
    RewardX2 = 1,
    RewardX3 = 2,
};
