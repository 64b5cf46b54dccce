#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 54 (ids 75 and 76): the ultimate a shot launched from the fighter itself and aimed from
// the ultimate's emitter; the other skill a teleport strike that freezes the opponent, two hits
// that land once the other skill's box has met it (the first placed on it and turned toward
// it from the other skill's emitter), and a shot left standing on the opponent.
const KitDefinition& Brannoc54Kit();
// The other skill's standing shot, which stops the opponent's slide first when it is being hit.
const ProjectileDef& Brannoc54Shot();

class Player54Brannoc;
class Npc54Brannoc;

class BrannocSkill3 : public HitTriggerOf<Player54Brannoc, RangeSlot::Skill3> {};
class NBrannocSkill3 : public HitTriggerOf<Npc54Brannoc, RangeSlot::Skill3> {};

template <class Base>
class Brannoc54 : public KitFighter<Base> {
public:
    Brannoc54() : KitFighter<Base>(Brannoc54Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);

    void Skill3() override;
};

class Player54Brannoc : public Brannoc54<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<BrannocSkill3>;
};

class Npc54Brannoc : public Brannoc54<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NBrannocSkill3>;
};

extern template class Brannoc54<PlayerController>;
extern template class Brannoc54<NPCController>;
