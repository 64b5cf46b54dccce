#pragma once

#include <tuple>

#include "roster/elites/Elite.h"

// The elite of campaign 3 (ids 233, 236, 241, 244): the ultimate one shot from the ultimate's
// emitter, its particle hidden by the charge's end.
const KitDefinition& EliteCam3Kit();

class EliteCam3 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
    EliteCam3() : Elite(EliteCam3Kit()) {}
};
