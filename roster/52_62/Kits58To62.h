#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 58 to 62, by fighter id (each number's normal and form ids share
// its kit).
std::vector<std::pair<int, KitEntry>> Kits58To62();
