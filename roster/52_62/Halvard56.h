#pragma once

#include <string>
#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitLandingTrigger.h"

// Kit 56 (ids 79 and 80): the ultimate a dash 5 beyond the opponent and one pushing hit landed
// by the ultimate's box itself at its first contact; the other skill a knock-back hit landed
// by its own box at every entry, the box on only while the other skill's release runs.
const KitDefinition& Halvard56Kit();

class Player56Halvard;
class Npc56Halvard;

class HalvardSkill2 : public LandingTriggerOf<Player56Halvard, RangeSlot::Skill2, "TakeDmgSkill2"> {};
class HalvardSkill3 : public StayingTriggerOf<Player56Halvard, RangeSlot::Skill3, "TakeDmgSkill3"> {};
class NHalvardSkill2 : public LandingTriggerOf<Npc56Halvard, RangeSlot::Skill2, "TakeDmgSkill2"> {};
class NHalvardSkill3 : public StayingTriggerOf<Npc56Halvard, RangeSlot::Skill3, "TakeDmgSkill3"> {};

template <class Base>
class Halvard56 : public KitFighter<Base> {
public:
    Halvard56() : KitFighter<Base>(Halvard56Kit()) {}

    std::string& audioSkill2 = this->Sound(KitSound::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);

    // The dash, its sound first: the template's audioSkill2 through the sound manager.
    void DashEffect();
};

class Player56Halvard : public Halvard56<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<HalvardSkill2, HalvardSkill3>;
};

class Npc56Halvard : public Halvard56<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NHalvardSkill2, NHalvardSkill3>;
};

extern template class Halvard56<PlayerController>;
extern template class Halvard56<NPCController>;
