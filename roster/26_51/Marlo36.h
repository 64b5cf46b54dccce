#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitLandingTrigger.h"

// Kit 36 (id 50): the ultimate one pushing hit at full damage, landed by the ultimate's box
// itself at its first contact; the other skill a dash two short of the opponent and one
// pushing hit at full damage once the other skill's box has met the opponent, its effect
// turned toward the opponent.
const KitDefinition& Marlo36Kit();

class Player36Marlo;
class Npc36Marlo;

class Marlo36Skill2 : public LandingTriggerOf<Player36Marlo, RangeSlot::Skill2, "Skill2Hit"> {};
class Marlo36Skill3 : public HitTriggerOf<Player36Marlo, RangeSlot::Skill3> {};
class NMarlo36Skill2 : public LandingTriggerOf<Npc36Marlo, RangeSlot::Skill2, "Skill2Hit"> {};
class NMarlo36Skill3 : public HitTriggerOf<Npc36Marlo, RangeSlot::Skill3> {};

template <class Base>
class Marlo36 : public KitFighter<Base> {
public:
    Marlo36() : KitFighter<Base>(Marlo36Kit()) {}

    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil3 = this->HitBox(RangeSlot::Skill3);
};

class Player36Marlo : public Marlo36<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<Marlo36Skill2, Marlo36Skill3>;
};

class Npc36Marlo : public Marlo36<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NMarlo36Skill2, NMarlo36Skill3>;
};
