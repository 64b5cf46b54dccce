#pragma once

// How a fighter is obtained; the collection record's valueUnlock holds the price or count.
enum class UnlockType {
    None = 0,  // owned
    UnlockCoin = 1,
    UnlockGems = 2,
    UnlockAds = 3,
    UnlockIap = 4,
    UnlockBySpin = 5,
    UnlockByDailyReward = 6,
    UnlockByCampaign = 7,
    CommingSoon = 8,  // shown, not obtainable yet
    Gift = 9,
};
