#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 61 (ids 89 and 90): the ultimate a teleport strike that freezes the opponent, landing 1
// short of it, and a shot of the whole ultimate damage; the other skill hits of a third of its
// damage that land once the other skill's box has met the opponent, the pushing one on the
// opponent itself and turned by the opponent's own up direction.
const KitDefinition& Telvar61Kit();

class Player61Telvar;
class Npc61Telvar;

class TelvarSkill3 : public HitTriggerOf<Player61Telvar, RangeSlot::Skill3> {};
class NTelvarSkill3 : public HitTriggerOf<Npc61Telvar, RangeSlot::Skill3> {};

template <class Base>
class Telvar61 : public KitFighter<Base> {
public:
    Telvar61() : KitFighter<Base>(Telvar61Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil3 = this->HitBox(RangeSlot::Skill3);

    // The pushing hit, its effect turned to the angle of the opponent's up direction (its
    // orientation, not the line between the fighters).
    void DmgToTargetPush();
};

class Player61Telvar : public Telvar61<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<TelvarSkill3>;
};

class Npc61Telvar : public Telvar61<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NTelvarSkill3>;
};

extern template class Telvar61<PlayerController>;
extern template class Telvar61<NPCController>;
