/*
 * Adds the signed amount to the player's gold or gems and saves at once; a negative amount spends,
 * and without a hub nothing happens.
 */
#include "flow/selection/standins/SpendCurrency.h"

#include "core/ObjectPooling.h"
#include "flow/selection/SelectionServices.h"

void SpendCurrency::ChangeGold(float amount) {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        hub->UserEmpty.golds += amount;
        hub->SaveUserEmpty();
    }
}

void SpendCurrency::ChangeGem(float amount) {
    if (ObjectPooling* hub = SelectionServices::Hub()) {
        hub->UserEmpty.gems += amount;
        hub->SaveUserEmpty();
    }
}
