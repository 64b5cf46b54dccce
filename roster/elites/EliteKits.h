#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of the campaign elites, by fighter id: campaign k's block of sixteen opponents
// starts at 199 + 16 × (k − 1), and its four elites (the third, sixth, eleventh and
// fourteenth of the block) fight with the elite of campaign k; the twelve creeps keep the
// creep class.
std::vector<std::pair<int, KitEntry>> EliteKits();
