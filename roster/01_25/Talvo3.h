#pragma once

#include <string>
#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 3 (id 4): the ultimate a teleport strike that leaves a standing shot where it lands;
// the other skill a dash whose hits land once its box has met the opponent.
const KitDefinition& Talvo3Kit();

class Player3Talvo;
class Npc3Talvo;

class PTalvo3Skill3 : public HitTriggerOf<Player3Talvo, RangeSlot::Skill3> {};
class NTalvoSkill3 : public HitTriggerOf<Npc3Talvo, RangeSlot::Skill3> {};

template <class Base>
class Talvo3 : public KitFighter<Base> {
public:
    Talvo3() : KitFighter<Base>(Talvo3Kit()) {}

    std::string& audioSkill3 = this->Sound(KitSound::Skill3);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkil3 = this->HitBox(RangeSlot::Skill3);
};

class Player3Talvo : public Talvo3<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PTalvo3Skill3>;
};

class Npc3Talvo : public Talvo3<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NTalvoSkill3>;
};
