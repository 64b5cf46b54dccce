#pragma once

#include <array>
#include <string>

// The currency pictures by reward kind: 0 gold, 1 gem, 2 ticket.
inline const std::array<std::string, 3> kGoldGemSprites = {"GoldGems/0", "GoldGems/1", "GoldGems/2"};
