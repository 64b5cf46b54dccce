#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 46 (ids 63 and 64): the ultimate a shot from its charge particle; the other skill a
// dash, three kinds of hit that land once the other skill's box has met the opponent (one
// placed on it and turned toward it, a scattered one and a scattered pushing one), and a
// shot standing on the opponent.
const KitDefinition& Dunmere46Kit();

class Player46Dunmere;
class Npc46Dunmere;

class DelmakSkill3 : public HitTriggerOf<Player46Dunmere, RangeSlot::Skill3> {};
class NDelmakSkill3 : public HitTriggerOf<Npc46Dunmere, RangeSlot::Skill3> {};

template <class Base>
class Dunmere46 : public KitFighter<Base> {
public:
    Dunmere46() : KitFighter<Base>(Dunmere46Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);
};

class Player46Dunmere : public Dunmere46<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<DelmakSkill3>;
};

class Npc46Dunmere : public Dunmere46<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NDelmakSkill3>;
};
