#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 57 (ids 81 and 82): the ultimate a teleport strike 2 short of the opponent that freezes
// it, with no blink at its start, and pushing hits of the whole ultimate damage once the
// ultimate's box has met the opponent; the other skill a shot left standing at its emitter.
const KitDefinition& Gromm57Kit();

class Player57Gromm;
class Npc57Gromm;

class GrommSkill2 : public HitTriggerOf<Player57Gromm, RangeSlot::Skill2> {};
class NGrommSkill2 : public HitTriggerOf<Npc57Gromm, RangeSlot::Skill2> {};

template <class Base>
class Gromm57 : public KitFighter<Base> {
public:
    Gromm57() : KitFighter<Base>(Gromm57Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player57Gromm : public Gromm57<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<GrommSkill2>;
};

class Npc57Gromm : public Gromm57<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NGrommSkill2>;
};
