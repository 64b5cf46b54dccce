#pragma once

#include <utility>
#include <vector>

#include "roster/kit/KitRegistry.h"

// The kits of roster numbers 1 to 25 written so far, by fighter id (a roster number's
// normal and form ids share its kit).
std::vector<std::pair<int, KitEntry>> RosterKits();
