#pragma once

#include <string>
#include <vector>

#include "core/records/IapEnum.h"
#include "core/records/RewardIap.h"
#include "engine/json/Record.h"

// One in-app product of the catalogue.
struct IapElement {
    IapEnum iapEnum = IapEnum::ConvenientPacks;
    int productType = 0;  // 0 consumable, 1 non-consumable, 2 subscription
    std::string strNamePack;
    std::string strDescription;
    std::string strSale;
    std::string strIdIapInStore;
    std::string strIdIapBoughtFake;       // the price-reference product of the struck-through price
    std::string strLocalPriceOnlineReal;  // empty until the store gave it
    std::string strLocalPriceOnlineFake;
    std::string strPriceOffReal;  // shown while no store price is known
    std::string strPriceOffFake;
    std::vector<RewardIap> listRewardIap;
    bool isBought = false;

    ENGINE_RECORD(iapEnum, productType, strNamePack, strDescription, strSale, strIdIapInStore, strIdIapBoughtFake,
                  strLocalPriceOnlineReal, strLocalPriceOnlineFake, strPriceOffReal, strPriceOffFake, listRewardIap,
                  isBought);
};
