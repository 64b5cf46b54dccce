#pragma once

#include <tuple>

#include "roster/elites/Elite.h"
#include "roster/kit/KitHitTrigger.h"

// The elite of campaign 7 (ids 297, 300, 305, 308): the ultimate a dash to 1 short of the
// opponent in 0.2 s and one pushing hit of the whole ultimate damage, landing once the
// ultimate's box met the opponent.
const KitDefinition& EliteCam7Kit();

class EliteCam7;

// On objBoxSkil2: the first contact sets isInRangeSkill2 and puts the box away.
class EliteCam7Skill2 : public HitTriggerOf<EliteCam7, RangeSlot::Skill2> {};

class EliteCam7 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<EliteCam7Skill2>;
    EliteCam7() : Elite(EliteCam7Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};
