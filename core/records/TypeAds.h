#pragma once

// The kind of a rewarded ad: it decides whose reward is granted when the ad is watched.
enum class TypeAds {
    None = 0,
    Revive = 1,
    RewardX2Spin = 2,
    XReward = 3,
    FreeSpin = 4,
    RewardX3WinGame = 5,
    AdBooster = 6,
    WatchAdsUnlock = 7,
    FreeReward = 8,
    Trial = 9,
    FreeShop = 10,
    PopupRewardVideo = 11,
    WatchVideoGetGolds = 12,
    WatchVideoGetGems = 13,
    AdsGiftCharacter = 14,
    WatchVideoX3Tournament = 15,
    AdsGiftGold = 16,
    AdsGiftGems = 17,
    ShopGoldDeals = 18,
    ShopGemDeals = 19,
    WatchAdsUnlockCustomCharacter = 20,
    AdsPickSkillSurvival = 21,
    AdsGetFreeTicket = 22,
};
