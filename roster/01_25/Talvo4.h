#pragma once

#include <string>
#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 4 (id 5): the ultimate a hit, a dash and a pushing hit, each hit behind its own box;
// the other skill a teleport strike, hits behind the other skill's box, then a beam.
const KitDefinition& Talvo4Kit();

class Player4Talvo;
class Npc4Talvo;

class PTalvo4Skill2 : public HitTriggerOf<Player4Talvo, RangeSlot::Skill2> {};
class NTalvo4Skill2 : public HitTriggerOf<Npc4Talvo, RangeSlot::Skill2> {};
class PTalvo4Skill2_1 : public HitTriggerOf<Player4Talvo, RangeSlot::Skill2_1> {};
class NTalvo4Skill2_1 : public HitTriggerOf<Npc4Talvo, RangeSlot::Skill2_1> {};
class PTalvo4Skill3 : public HitTriggerOf<Player4Talvo, RangeSlot::Skill3> {};
class NTalvo4Skill3 : public HitTriggerOf<Npc4Talvo, RangeSlot::Skill3> {};

template <class Base>
class Talvo4 : public KitFighter<Base> {
public:
    Talvo4() : KitFighter<Base>(Talvo4Kit()) {}

    std::string& audioSkill2 = this->Sound(KitSound::Skill2);
    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    bool& isInRangeSkill2_1 = this->RangeFlag(RangeSlot::Skill2_1);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill2_1 = this->HitBox(RangeSlot::Skill2_1);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);
};

class Player4Talvo : public Talvo4<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PTalvo4Skill2, PTalvo4Skill2_1, PTalvo4Skill3>;
};

class Npc4Talvo : public Talvo4<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NTalvo4Skill2, NTalvo4Skill2_1, NTalvo4Skill3>;
};
