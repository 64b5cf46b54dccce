#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 26 to 30, by fighter id (each roster number has one id).
std::vector<std::pair<int, KitEntry>> Kits26To30();
