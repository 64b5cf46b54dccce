#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 24 (ids 33 and 34): the ultimate a shot fired from its charge particle; the other
// skill a teleport strike whose pushing hits land once the other skill's box has met the
// opponent, then a shot.
const KitDefinition& Pockle24Kit();

class Player24Pockle;
class Npc24Pockle;

class PPockleSkill3 : public HitTriggerOf<Player24Pockle, RangeSlot::Skill3> {};
class NPockleSkill3 : public HitTriggerOf<Npc24Pockle, RangeSlot::Skill3> {};

template <class Base>
class Pockle24 : public KitFighter<Base> {
public:
    Pockle24() : KitFighter<Base>(Pockle24Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil3 = this->HitBox(RangeSlot::Skill3);
};

class Player24Pockle : public Pockle24<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PPockleSkill3>;
};

class Npc24Pockle : public Pockle24<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NPockleSkill3>;
};
