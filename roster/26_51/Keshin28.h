#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 28 (id 39): the ultimate a teleport strike with hits that land once its box has met
// the opponent; the other skill a shot and a particle burst under events of their own
// (Skill3_1, Skill3_2), the burst placed at the other skill's emitter but aimed from the
// normal shot's.
const KitDefinition& Keshin28Kit();

class Player28Keshin;
class Npc28Keshin;

class PKeshin28Skill2 : public HitTriggerOf<Player28Keshin, RangeSlot::Skill2> {};
class NKeshin28Skill2 : public HitTriggerOf<Npc28Keshin, RangeSlot::Skill2> {};

template <class Base>
class Keshin28 : public KitFighter<Base> {
public:
    Keshin28() : KitFighter<Base>(Keshin28Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player28Keshin : public Keshin28<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PKeshin28Skill2>;
};

class Npc28Keshin : public Keshin28<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NKeshin28Skill2>;
};
