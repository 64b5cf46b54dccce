#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 9 (id 10): the ultimate a teleport strike whose hits land once the ultimate's box has
// met the opponent; the other skill two shots from its charge particle, the second pushing.
const KitDefinition& Drask9Kit();

class Player9Drask;
class Npc9Drask;

class PDrask9Skill2 : public HitTriggerOf<Player9Drask, RangeSlot::Skill2> {};
class NDrask9Skill2 : public HitTriggerOf<Npc9Drask, RangeSlot::Skill2> {};

template <class Base>
class Drask9 : public KitFighter<Base> {
public:
    Drask9() : KitFighter<Base>(Drask9Kit()) {}

    // The other skill's clip calls it between its two shots; it does nothing (the particle
    // the shots start from stays hidden).
    void Skill3BTuluc() {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player9Drask : public Drask9<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PDrask9Skill2>;
};

class Npc9Drask : public Drask9<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NDrask9Skill2>;
};
