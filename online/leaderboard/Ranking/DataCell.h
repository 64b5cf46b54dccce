#pragma once

#include <string>

#include "core/records/ElementScore.h"

namespace UICanvas::Ranking {

// One leaderboard row, as the server's page gave it.
struct DataCell {
    int score = 0;
    std::string user_id;
    std::string name;
    int location = 0;  // country index
    std::string username;
    int avatar = 0;
    int rank = 0;

    static DataCell From(const ElementScore& element) {
        return DataCell{element.score,    element.id.value_or(""),       element.name.value_or(""),
                        element.location, element.username.value_or(""), element.avatar,
                        element.rank};
    }
};

}  // namespace UICanvas::Ranking
