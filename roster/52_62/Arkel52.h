#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 52 (ids 71 and 72): the ultimate a teleport strike that freezes the opponent and two
// hits that land once the ultimate's box has met it; the other skill two hits that land once
// its own box has met the opponent, the second placed on it and turned toward it from the
// normal shot's emitter.
const KitDefinition& Arkel52Kit();

class Player52Arkel;
class Npc52Arkel;

class ArkelSkill2 : public HitTriggerOf<Player52Arkel, RangeSlot::Skill2> {};
class ArkelSkill3 : public HitTriggerOf<Player52Arkel, RangeSlot::Skill3> {};
class NArkelSkill2 : public HitTriggerOf<Npc52Arkel, RangeSlot::Skill2> {};
class NArkelSkill3 : public HitTriggerOf<Npc52Arkel, RangeSlot::Skill3> {};

template <class Base>
class Arkel52 : public KitFighter<Base> {
public:
    Arkel52() : KitFighter<Base>(Arkel52Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);
    // The point the other skill's pushing hit is turned from: the template's normal shot emitter.
    engine::Transform*& trnShoot = this->shootPoint;
};

class Player52Arkel : public Arkel52<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<ArkelSkill2, ArkelSkill3>;
};

class Npc52Arkel : public Arkel52<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NArkelSkill2, NArkelSkill3>;
};
