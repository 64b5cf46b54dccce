#pragma once

#include <tuple>

#include "roster/elites/Elite.h"

// The elite of campaign 2 (ids 217, 220, 225, 228): the ultimate a teleport strike 1 short of the
// opponent whose hits, each a twelfth of the ultimate damage, land wherever the opponent stands.
const KitDefinition& EliteCam2Kit();

class EliteCam2 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
    EliteCam2() : Elite(EliteCam2Kit()) {}
};
