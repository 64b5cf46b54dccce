#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 31 to 36, by fighter id (a roster number's normal and form ids
// share its kit).
std::vector<std::pair<int, KitEntry>> Kits31To36();
