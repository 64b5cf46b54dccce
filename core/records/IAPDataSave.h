#pragma once

#include <vector>

#include "core/records/IapElement.h"
#include "core/records/IapEnum.h"
#include "engine/json/Record.h"

// The in-app catalogue state (key "IapSave"); an entry's position is its IapEnum value.
class IAPDataSave {
public:
    // Part of the record but never changed: the flags in use live in UserEmpty.
    bool isFirstPurchaseConvenientPack = false;
    bool isFirstPurchaseCoinPack = false;
    bool isFirstPurchaseGemPack = false;
    std::vector<IapElement> listIapElement;

    ENGINE_RECORD(isFirstPurchaseConvenientPack, isFirstPurchaseCoinPack, isFirstPurchaseGemPack, listIapElement);

    // Positions of the fighter packs offered by the home banner and carousel.
    static constexpr int FirstPack = 2;
    static constexpr int LastPack = 11;

    IapElement* GetElementIapById(IapEnum iapEnum);
    // A uniformly drawn fighter pack not yet bought, or null when all are bought.
    IapElement* GetElemenPacktNotBought();
    // The nearest fighter pack not bought after / before the position, or null.
    IapElement* GetNextPack(int position);
    IapElement* GetPrevPack(int position);

private:
    IapElement* PackAt(int position);
};
