#pragma once

// Stands in for the top-bar counters' currency change (CoinGemController) until the economy
// work provides it: the signed amount is credited to the player record, which is saved.
class SpendCurrency {
public:
    static void ChangeGold(float amount);
    static void ChangeGem(float amount);
};
