#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 17 (ids 25 and 26): the ultimate one pushing hit that always lands; the other skill a
// dash, a pushing hit that lands once the other skill's box has met the opponent, and a beam.
const KitDefinition& Bolgar17Kit();

class Player17Bolgar;
class Npc17Bolgar;

class PBolgar17Skill3 : public HitTriggerOf<Player17Bolgar, RangeSlot::Skill3> {};
class NBolgarSkill3 : public HitTriggerOf<Npc17Bolgar, RangeSlot::Skill3> {};

template <class Base>
class Bolgar17 : public KitFighter<Base> {
public:
    Bolgar17() : KitFighter<Base>(Bolgar17Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil3 = this->HitBox(RangeSlot::Skill3);
};

class Player17Bolgar : public Bolgar17<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PBolgar17Skill3>;
};

class Npc17Bolgar : public Bolgar17<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NBolgarSkill3>;
};
