#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 45 (ids 61 and 62): the ultimate two shots of one key from its charge particle, the
// first plain and the second pushing; the other skill a teleport strike that freezes the
// opponent and one pushing hit that lands once the other skill's box has met the opponent.
const KitDefinition& Harvok45Kit();

class Player45Harvok;
class Npc45Harvok;

class HarvokSkill3 : public HitTriggerOf<Player45Harvok, RangeSlot::Skill3> {};
class NHarvokSkill3 : public HitTriggerOf<Npc45Harvok, RangeSlot::Skill3> {};

template <class Base>
class Harvok45 : public KitFighter<Base> {
public:
    Harvok45() : KitFighter<Base>(Harvok45Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);
};

class Player45Harvok : public Harvok45<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<HarvokSkill3>;
};

class Npc45Harvok : public Harvok45<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NHarvokSkill3>;
};
