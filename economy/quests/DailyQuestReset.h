#pragma once

#include <string>

// The daily quest reset: at most once per calendar day of the player's clock, whichever
// home panel starts first and whether or not the day's login reward has been claimed. The
// day of the last reset is kept under a plain key of its own and committed together with
// the reset quests, so a kill either keeps both or neither.
class DailyQuestReset {
public:
    inline static const std::string kLastResetKey = "QuestResetDay";

    // Resets the hub's quests when "QuestData" is stored and no reset ran today; true when
    // the day was stamped now. Quests that hold nothing to reset are not written again.
    static bool RunIfDue();
};
