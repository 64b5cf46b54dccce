#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 43 to 46, by fighter id (each number's normal and form ids
// share its kit).
std::vector<std::pair<int, KitEntry>> Kits43To46();
