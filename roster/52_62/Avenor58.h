#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 58 (ids 83 and 84): the ultimate a teleport strike that freezes the opponent, landing 1
// short of it, and hits of a fifth of the ultimate's damage, plain or pushing, that land once
// the ultimate's box has met the opponent; the other skill a beam.
const KitDefinition& Avenor58Kit();

class Player58Avenor;
class Npc58Avenor;

// The ultimate's box trigger, named after the other skill as the kit names it.
class AvenorSkill3 : public HitTriggerOf<Player58Avenor, RangeSlot::Skill2> {};
class NAvenorSkill3 : public HitTriggerOf<Npc58Avenor, RangeSlot::Skill2> {};

template <class Base>
class Avenor58 : public KitFighter<Base> {
public:
    Avenor58() : KitFighter<Base>(Avenor58Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill2 = this->HitBox(RangeSlot::Skill2);
};

class Player58Avenor : public Avenor58<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<AvenorSkill3>;
};

class Npc58Avenor : public Avenor58<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NAvenorSkill3>;
};
