#pragma once

#include "engine/json/EnumNames.h"

// The in-app products; the value is also the position in the catalogue.
enum class IapEnum {
    ConvenientPacks = 0,
    RemoveAds = 1,
    StarterPack = 2,
    UltimateFighterPack = 3,
    DreadPack = 4,
    NinjaMonsterPack = 5,
    SidekickPack = 6,
    SeaWarriorsPack = 7,
    FiveKingsPack = 8,
    BraveHeroesPack = 9,
    MightyHeroesPack = 10,
    OneForAllPack = 11,
    ShopCoinPack1 = 12,
    ShopCoinPack2 = 13,
    ShopCoinPack3 = 14,
    ShopCoinPack4 = 15,
    ShopGemPack1 = 16,
    ShopGemPack2 = 17,
    ShopGemPack3 = 18,
    ShopGemPack4 = 19,
};

// The member name is the product name of the purchase events ("IAP_PAID_StarterPack").
ENGINE_ENUM_NAMES(IapEnum, ConvenientPacks, RemoveAds, StarterPack, UltimateFighterPack, DreadPack, NinjaMonsterPack,
                  SidekickPack, SeaWarriorsPack, FiveKingsPack, BraveHeroesPack, MightyHeroesPack, OneForAllPack,
                  ShopCoinPack1, ShopCoinPack2, ShopCoinPack3, ShopCoinPack4, ShopGemPack1, ShopGemPack2, ShopGemPack3,
                  ShopGemPack4);
