#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 39 (id 53): the ultimate a dash and one pushing hit that lands once its box has met the
// opponent; the other skill a teleport strike whose two hits always land.
const KitDefinition& Tesken39Kit();

class Player39Tesken;
class Npc39Tesken;

class Tesken39Skill2 : public HitTriggerOf<Player39Tesken, RangeSlot::Skill2> {};
class NTesken39Skill2 : public HitTriggerOf<Npc39Tesken, RangeSlot::Skill2> {};

template <class Base>
class Tesken39 : public KitFighter<Base> {
public:
    Tesken39() : KitFighter<Base>(Tesken39Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player39Tesken : public Tesken39<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<Tesken39Skill2>;
};

class Npc39Tesken : public Tesken39<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NTesken39Skill2>;
};
