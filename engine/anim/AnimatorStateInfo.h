#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator reports of its current state. normalizedTime counts clip lengths
// played since the state was entered: its whole part is the number of loops done.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass of the clip
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
