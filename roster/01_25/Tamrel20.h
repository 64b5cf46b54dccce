#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 20 (ids 29 and 30): the ultimate a teleport strike whose hits land once the ultimate's
// box has met the opponent, every pattern at its default; the other skill a standing shot
// where the fighter stands.
const KitDefinition& Tamrel20Kit();

class Player20Tamrel;
class Npc20Tamrel;

class PTamrelSkill2 : public HitTriggerOf<Player20Tamrel, RangeSlot::Skill2> {};
class NTamrelSkill2 : public HitTriggerOf<Npc20Tamrel, RangeSlot::Skill2> {};

template <class Base>
class Tamrel20 : public KitFighter<Base> {
public:
    Tamrel20() : KitFighter<Base>(Tamrel20Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player20Tamrel : public Tamrel20<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PTamrelSkill2>;
};

class Npc20Tamrel : public Tamrel20<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NTamrelSkill2>;
};
