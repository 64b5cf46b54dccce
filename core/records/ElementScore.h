#pragma once

#include <optional>
#include <string>

#include "engine/json/Record.h"

// One row of the server's leaderboard reply; the server may leave texts null.
struct ElementScore {
    int score = 0;
    std::optional<std::string> id;
    std::optional<std::string> name;
    int location = 0;  // country index
    std::optional<std::string> username;
    int avatar = 0;
    int rank = 0;

    ENGINE_RECORD(score, id, name, location, username, avatar, rank);
};
