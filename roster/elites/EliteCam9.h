#pragma once

#include <tuple>

#include "roster/elites/Elite.h"
#include "roster/kit/KitHitTrigger.h"

// The elite of campaign 9 (ids 329, 332, 337, 340): the ultimate a teleport strike 1.5 short of
// the opponent whose hits, each a tenth of the ultimate damage, land once the ultimate's box
// met the opponent.
const KitDefinition& EliteCam9Kit();

class EliteCam9;

// On objBoxSkil2: the first contact sets isInRangeSkill2 and puts the box away.
class EliteCam9Skill2 : public HitTriggerOf<EliteCam9, RangeSlot::Skill2> {};

class EliteCam9 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<EliteCam9Skill2>;
    EliteCam9() : Elite(EliteCam9Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};
