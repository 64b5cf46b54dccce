#pragma once

#include <string>

// The reset of the shop's daily video deals: at most once per calendar day of the
// player's clock, whether or not the day's login reward has been claimed. The day of the
// last reset is kept under a plain key of its own and committed together with the counters
// set back, so a kill keeps both or neither.
class ShopDealReset {
public:
    inline static const std::string kLastResetKey = "ShopDealResetDay";

    // Sets both deal counters back to 0 when no reset ran today; true when the day was
    // stamped now. A player record with no deal taken is not written again.
    static bool RunIfDue();
};
