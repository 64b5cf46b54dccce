#pragma once

#include <tuple>

#include "roster/elites/Elite.h"

// The elite of campaign 4 (ids 249, 252, 257, 260): the ultimate two shots from the ultimate's
// emitter, each a third of the ultimate damage; the ultimate's particle goes with the first.
const KitDefinition& EliteCam4Kit();

class EliteCam4 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
    EliteCam4() : Elite(EliteCam4Kit()) {}
};
