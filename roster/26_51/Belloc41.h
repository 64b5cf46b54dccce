#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitRegistry.h"

// Kit 41 (roster numbers 41 and 42, ids 55 and 56): a teleport strike in both skills; the
// ultimate's pushing hits land once its box has met the opponent, at the whole ultimate
// damage when the template flag isBelloc41 is set (roster 41) and at half when it is clear
// (roster 42); the other skill's hits land once its own box has met the opponent.
const KitDefinition& Belloc41Kit();

// The ultimate's pushing hit at the whole damage and at half of it.
struct Belloc41Hits {
    HitEventDef whole;
    HitEventDef half;
};
const Belloc41Hits& Belloc41Ultimate();

class Player41Belloc;
class Npc41Belloc;

class BellocSkill2 : public HitTriggerOf<Player41Belloc, RangeSlot::Skill2> {};
class BellocSkill3 : public HitTriggerOf<Player41Belloc, RangeSlot::Skill3> {};
class NBelloc41Skill2 : public HitTriggerOf<Npc41Belloc, RangeSlot::Skill2> {};
class NBelloc41Skill3 : public HitTriggerOf<Npc41Belloc, RangeSlot::Skill3> {};

template <class Base>
class Belloc41 : public KitFighter<Base> {
public:
    Belloc41() : KitFighter<Base>(Belloc41Kit()) {}

    bool isBelloc41 = false;  // template flag: set, the ultimate's hits deal the whole damage
    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);

    // The ultimate's pushing hit, its damage by the template flag.
    void DmgToTargetPush();
};

class Player41Belloc : public Belloc41<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<BellocSkill2, BellocSkill3>;
};

class Npc41Belloc : public Belloc41<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NBelloc41Skill2, NBelloc41Skill3>;
};

extern template class Belloc41<PlayerController>;
extern template class Belloc41<NPCController>;

// The kit on a roster id's template, with the template flag isBelloc41 of that id.
KitEntry Belloc41Entry(bool isBelloc41);
