#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 10 (ids 11 and 12): the ultimate a shot; the other skill a teleport strike whose hits
// land once the other skill's box has met the opponent.
const KitDefinition& Pemmo10Kit();

class Player10Pemmo;
class Npc10Pemmo;

class PPemmo10Skill3 : public HitTriggerOf<Player10Pemmo, RangeSlot::Skill3> {};
class NPemmo10Skill3 : public HitTriggerOf<Npc10Pemmo, RangeSlot::Skill3> {};

template <class Base>
class Pemmo10 : public KitFighter<Base> {
public:
    Pemmo10() : KitFighter<Base>(Pemmo10Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil3 = this->HitBox(RangeSlot::Skill3);
};

class Player10Pemmo : public Pemmo10<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PPemmo10Skill3>;
};

class Npc10Pemmo : public Pemmo10<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NPemmo10Skill3>;
};
