#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of the custom hero classes God and Ninja, by fighter id: each class's kit on its
// normal and its form id.
std::vector<std::pair<int, KitEntry>> CustomKitsGodNinja();
