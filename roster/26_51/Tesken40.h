#pragma once

#include <tuple>

#include "engine/core/GameObject.h"
#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 40 (id 54): the ultimate a dash and hits that land once its box has met the opponent;
// the other skill a teleport strike, a hit that lands once its own box has met the opponent,
// and a shot left standing where the opponent was. The other skill's hit shows the ultimate's
// plain hit effect.
const KitDefinition& Tesken40Kit();
// The other skill's standing shot.
const ProjectileDef& Tesken40Shot();

class Player40Tesken;
class Npc40Tesken;

class Tesken40Skill2 : public HitTriggerOf<Player40Tesken, RangeSlot::Skill2> {};
class Tesken40Skill3 : public HitTriggerOf<Player40Tesken, RangeSlot::Skill3> {};
class NTesken40Skill2 : public HitTriggerOf<Npc40Tesken, RangeSlot::Skill2> {};
class NTesken40Skill3 : public HitTriggerOf<Npc40Tesken, RangeSlot::Skill3> {};

template <class Base>
class Tesken40 : public KitFighter<Base> {
public:
    Tesken40() : KitFighter<Base>(Tesken40Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);

    // The markers put away, then the shot left standing on the opponent's cached position.
    void Skill3() override;
    // The markers back, with no sound and no blink.
    void EndSkill3();
};

class Player40Tesken : public Tesken40<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<Tesken40Skill2, Tesken40Skill3>;
};

class Npc40Tesken : public Tesken40<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NTesken40Skill2, NTesken40Skill3>;
};

extern template class Tesken40<PlayerController>;
extern template class Tesken40<NPCController>;
