#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 37 to 42, by fighter id (each has one id; roster 42 carries
// kit 41).
std::vector<std::pair<int, KitEntry>> Kits37To42();
