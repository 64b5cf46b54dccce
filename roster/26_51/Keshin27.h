#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 27 (id 38): the ultimate a shot, then a teleport strike whose wait follows the game's
// clock and one pushing hit that lands once the ultimate's box has met the opponent; the
// other skill a shot.
const KitDefinition& Keshin27Kit();

class Player27Keshin;
class Npc27Keshin;

class PKeshin27Skill2 : public HitTriggerOf<Player27Keshin, RangeSlot::Skill2> {};
class NKeshin27Skill2 : public HitTriggerOf<Npc27Keshin, RangeSlot::Skill2> {};

template <class Base>
class Keshin27 : public KitFighter<Base> {
public:
    Keshin27() : KitFighter<Base>(Keshin27Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player27Keshin : public Keshin27<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PKeshin27Skill2>;
};

class Npc27Keshin : public Keshin27<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NKeshin27Skill2>;
};
