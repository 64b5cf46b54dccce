#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"

// The PVP record of the player (saved under "PVPData") and of the current opponent.
struct DataPVPOnline {
    int64_t LPoint = 0;  // ranking points, the leaderboard score
    bool isPrevMatchWin = false;
    int currentAI = 0;
    int totalNumFight = 0;
    int totalNumWin = 0;
    int indexRanking = 0;
    std::optional<std::string> userName;  // null until the player has an account
    int locationCountry = 0;              // the flag sprite is "Flag/" + (index + 1)
    int avatar = 0;

    // Chooses the opponent level of the next PVP fight from the player's record (see
    // online/pvp/OpponentLevel.cpp); the record is not saved here.
    void GetAI();

    ENGINE_RECORD(LPoint, isPrevMatchWin, currentAI, totalNumFight, totalNumWin, indexRanking, userName,
                  locationCountry, avatar);
};
