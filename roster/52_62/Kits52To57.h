#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 52 to 57, by fighter id: each kit on its normal and its form id.
std::vector<std::pair<int, KitEntry>> Kits52To57();
