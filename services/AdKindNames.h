#pragma once

#include "core/records/TypeAds.h"
#include "core/records/TypeInterstitial.h"
#include "engine/json/EnumNames.h"

// The ad kinds and destinations by their member names, for logs and the record of ads shown.
ENGINE_ENUM_NAMES(TypeAds, None, Revive, RewardX2Spin, XReward, FreeSpin, RewardX3WinGame, AdBooster, WatchAdsUnlock,
                  FreeReward, Trial, FreeShop, PopupRewardVideo, WatchVideoGetGolds, WatchVideoGetGems,
                  AdsGiftCharacter, WatchVideoX3Tournament, AdsGiftGold, AdsGiftGems, ShopGoldDeals, ShopGemDeals,
                  WatchAdsUnlockCustomCharacter, AdsPickSkillSurvival, AdsGetFreeTicket);
ENGINE_ENUM_NAMES(TypeInterstitial, NewGame, Claim, QuitGame);
