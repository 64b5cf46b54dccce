#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 60 (ids 87 and 88): the ultimate a teleport strike that freezes the opponent, landing 1
// short of it, and one pushing hit of the whole ultimate damage that lands once the ultimate's
// box has met the opponent; the other skill hits of an eleventh of its damage, plain or
// pushing, that land wherever the opponent stands.
const KitDefinition& Quellin60Kit();

class Player60Quellin;
class Npc60Quellin;

class QuellinSkill2 : public HitTriggerOf<Player60Quellin, RangeSlot::Skill2> {};
class NQuellinSkill2 : public HitTriggerOf<Npc60Quellin, RangeSlot::Skill2> {};

template <class Base>
class Quellin60 : public KitFighter<Base> {
public:
    Quellin60() : KitFighter<Base>(Quellin60Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player60Quellin : public Quellin60<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<QuellinSkill2>;
};

class Npc60Quellin : public Quellin60<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NQuellinSkill2>;
};
