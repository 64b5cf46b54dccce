#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitLandingTrigger.h"

// Kit 38 (id 52): the ultimate a teleport strike and one pushing hit that lands once its box
// has met the opponent; the other skill one pushing hit that its box lands itself at its
// first contact.
const KitDefinition& Marlo38Kit();

class Player38Marlo;
class Npc38Marlo;

template <class Base>
class Marlo38 : public KitFighter<Base> {
public:
    Marlo38() : KitFighter<Base>(Marlo38Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);
};

class Marlo38Skill2 : public HitTriggerOf<Player38Marlo, RangeSlot::Skill2> {};
class NMarlo38Skill2 : public HitTriggerOf<Npc38Marlo, RangeSlot::Skill2> {};
class Marlo38Skill3 : public LandingTriggerOf<Player38Marlo, RangeSlot::Skill3, "Skill3Hit"> {};
class NMarlo38Skill3 : public LandingTriggerOf<Npc38Marlo, RangeSlot::Skill3, "Skill3Hit"> {};

class Player38Marlo : public Marlo38<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<Marlo38Skill2, Marlo38Skill3>;
};

class Npc38Marlo : public Marlo38<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NMarlo38Skill2, NMarlo38Skill3>;
};
