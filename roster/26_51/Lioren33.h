#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 33 (ids 44 and 45): both skills a dash one short of the opponent that hides both
// charge particles, then hits that land once the skill's box has met the opponent: the
// ultimate's two a quarter of its damage each, the other skill's two half of its damage
// each, both of those showing the same effect.
const KitDefinition& Lioren33Kit();

class Player33Lioren;
class Npc33Lioren;

class PLiorenSkill2 : public HitTriggerOf<Player33Lioren, RangeSlot::Skill2> {};
class PLiorenSkill3 : public HitTriggerOf<Player33Lioren, RangeSlot::Skill3> {};
class NLiorenSkill2 : public HitTriggerOf<Npc33Lioren, RangeSlot::Skill2> {};
class NLiorenSkill3 : public HitTriggerOf<Npc33Lioren, RangeSlot::Skill3> {};

template <class Base>
class Lioren33 : public KitFighter<Base> {
public:
    Lioren33() : KitFighter<Base>(Lioren33Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);
};

class Player33Lioren : public Lioren33<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PLiorenSkill2, PLiorenSkill3>;
};

class Npc33Lioren : public Lioren33<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NLiorenSkill2, NLiorenSkill3>;
};
