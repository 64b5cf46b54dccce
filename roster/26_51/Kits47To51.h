#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 47 to 51, by fighter id (roster 49's normal and form ids share
// its kit).
std::vector<std::pair<int, KitEntry>> Kits47To51();
