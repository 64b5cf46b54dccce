#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 25 (ids 35 and 36): the ultimate a teleport strike whose hits land once the ultimate's
// box has met the opponent; the other skill a standing shot where the fighter stands.
const KitDefinition& Grubbin25Kit();

class Player25Grubbin;
class Npc25Grubbin;

class PGrubbinSkill2 : public HitTriggerOf<Player25Grubbin, RangeSlot::Skill2> {};
class NGrubbinSkill2 : public HitTriggerOf<Npc25Grubbin, RangeSlot::Skill2> {};

template <class Base>
class Grubbin25 : public KitFighter<Base> {
public:
    Grubbin25() : KitFighter<Base>(Grubbin25Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player25Grubbin : public Grubbin25<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PGrubbinSkill2>;
};

class Npc25Grubbin : public Grubbin25<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NGrubbinSkill2>;
};
