#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of the custom classes Warriors, Pivate and SuperHero, by fighter id: each class's
// kit on its normal and its form id.
std::vector<std::pair<int, KitEntry>> CustomKitsPivateSuperHeroWarriors();
