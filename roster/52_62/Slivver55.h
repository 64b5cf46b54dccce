#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 55 (ids 77 and 78): the ultimate a teleport strike that freezes the opponent and lands
// by the fighter's height (past the opponent when low, short of it when high), then two hits
// that land once the ultimate's box has met it, their damage fixed at the charge exit; the
// other skill two hits that land once its own box has met the opponent.
const KitDefinition& Slivver55Kit();

// Where the teleport lands, as a distance short of the opponent (negative: past it).
float Slivver55Landing(const BaseController& fighter);

class Player55Slivver;
class Npc55Slivver;

class SlivverSkill2 : public HitTriggerOf<Player55Slivver, RangeSlot::Skill2> {};
class SlivverSkill3 : public HitTriggerOf<Player55Slivver, RangeSlot::Skill3> {};
class NSlivverSkill2 : public HitTriggerOf<Npc55Slivver, RangeSlot::Skill2> {};
class NSlivverSkill3 : public HitTriggerOf<Npc55Slivver, RangeSlot::Skill3> {};

template <class Base>
class Slivver55 : public KitFighter<Base> {
public:
    Slivver55() : KitFighter<Base>(Slivver55Kit()) {}

    // Each ultimate hit's damage, worked out at the ultimate's charge exit.
    float dmgSkill2 = 0;
    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkill2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);

    void ExitInitUltimate() override;
    // The ultimate's two hits, each of dmgSkill2.
    void Skill2() override;
    void Skill2Push();
};

class Player55Slivver : public Slivver55<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<SlivverSkill2, SlivverSkill3>;
};

class Npc55Slivver : public Slivver55<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NSlivverSkill2, NSlivverSkill3>;
};

extern template class Slivver55<PlayerController>;
extern template class Slivver55<NPCController>;
