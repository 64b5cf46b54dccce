#pragma once

#include <tuple>

#include "roster/elites/Elite.h"

// The elite of campaign 1 (ids 201, 204, 209, 212): the ultimate one shot from the ultimate's
// emitter, the ultimate's particle hidden once it is away.
const KitDefinition& EliteCam1Kit();

class EliteCam1 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
    EliteCam1() : Elite(EliteCam1Kit()) {}
};
