#pragma once

#include <tuple>

#include "roster/elites/Elite.h"

// The elite of campaign 5 (ids 265, 268, 273, 276): the ultimate a beam from the ultimate's
// emitter, of the key its template's skill2 names (EliteCam5_1_Skill2 or EliteCam5_2_Skill2),
// kept for a hit on the elite to cut short.
const KitDefinition& EliteCam5Kit();

class EliteCam5 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
    EliteCam5() : Elite(EliteCam5Kit()) {}

    EffectEnum& skill2 = this->Effect(EffectChoice::Skill2FX);
};
