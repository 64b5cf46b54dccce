#pragma once

#include <tuple>

#include "roster/elites/Elite.h"
#include "roster/kit/KitHitTrigger.h"

// The elite of campaign 10 (ids 345, 348, 353, 356): a charge of 1.1 s, then the ultimate a
// dash to 1 short of the opponent in 0.5 s whose hits, each a tenth of the ultimate damage,
// land once the ultimate's box met the opponent.
const KitDefinition& EliteCam10Kit();

class EliteCam10;

// On objBoxSkil2: the first contact sets isInRangeSkill2 and puts the box away.
class EliteCam10Skill2 : public HitTriggerOf<EliteCam10, RangeSlot::Skill2> {};

class EliteCam10 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<EliteCam10Skill2>;
    EliteCam10() : Elite(EliteCam10Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};
