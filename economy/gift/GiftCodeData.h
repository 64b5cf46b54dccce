#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

// The game's gift codes (a data asset): the codes in upper case, whose position picks the
// gift, and the gold and gem amounts by position for the positions below 100 that give no
// fighter.
struct GiftCodeData {
    inline static const std::string kAsset = "data/GiftCodeData";

    std::vector<std::string> listGiftCode;
    std::vector<int> listGoldReward;
    std::vector<int> listGemReward;

    ENGINE_RECORD(listGiftCode, listGoldReward, listGemReward);

    // The first position holding the code; none when the list does not hold it.
    std::optional<int> PositionOf(const std::string& code) const;
    // The amount at the position; 0, logged, past the end of the list.
    int GoldAt(int position) const;
    int GemAt(int position) const;

    // The asset; an empty list, logged, when it is missing or unreadable.
    static GiftCodeData Load();
};
