#pragma once

#include <tuple>

#include "roster/elites/Elite.h"
#include "roster/kit/KitHitTrigger.h"

// The elite of campaign 8 (ids 313, 316, 321, 324): the ultimate a teleport strike 1.5 short of
// the opponent whose hits, each a twelfth of the ultimate damage, land once the ultimate's
// box met the opponent.
const KitDefinition& EliteCam8Kit();

class EliteCam8;

// On objBoxSkil2: the first contact sets isInRangeSkill2 and puts the box away.
class EliteCam8Skill2 : public HitTriggerOf<EliteCam8, RangeSlot::Skill2> {};

class EliteCam8 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<EliteCam8Skill2>;
    EliteCam8() : Elite(EliteCam8Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};
