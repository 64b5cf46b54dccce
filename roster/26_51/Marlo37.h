#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitLandingTrigger.h"

// Kit 37 (id 51): the ultimate a teleport strike whose hits land once its box has met the
// opponent, the box armed at the charge's start and again at its exit; the other skill one
// pushing hit that its box lands itself at its first contact.
const KitDefinition& Marlo37Kit();

class Player37Marlo;
class Npc37Marlo;

template <class Base>
class Marlo37 : public KitFighter<Base> {
public:
    Marlo37() : KitFighter<Base>(Marlo37Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);

    // The ultimate's box is armed as its charge starts (the base hook touches neither the box
    // nor its flag), and once more at the charge exit.
    void EnterInitUltimate() override;
};

class Marlo37Skill2 : public HitTriggerOf<Player37Marlo, RangeSlot::Skill2> {};
class NMarlo37Skill2 : public HitTriggerOf<Npc37Marlo, RangeSlot::Skill2> {};
class Marlo37Skill3 : public LandingTriggerOf<Player37Marlo, RangeSlot::Skill3, "Skill3Hit"> {};
class NMarlo37Skill3 : public LandingTriggerOf<Npc37Marlo, RangeSlot::Skill3, "Skill3Hit"> {};

class Player37Marlo : public Marlo37<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<Marlo37Skill2, Marlo37Skill3>;
};

class Npc37Marlo : public Marlo37<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NMarlo37Skill2, NMarlo37Skill3>;
};

extern template class Marlo37<PlayerController>;
extern template class Marlo37<NPCController>;
