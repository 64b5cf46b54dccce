#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitRegistry.h"

// Kit 59 (ids 85 and 86): the ultimate a teleport strike that freezes the opponent, landing 2
// short of it, and pushing hits of the whole ultimate damage that land once the ultimate's box
// has met the opponent; the other skill its sound, then a particle burst that leaves from the
// ultimate's charge particle, aimed from the ultimate's emitter.
const KitDefinition& Kastor59Kit();

class Player59Kastor;
class Npc59Kastor;

class KastorSkill2 : public HitTriggerOf<Player59Kastor, RangeSlot::Skill2> {};
class NKastorSkill2 : public HitTriggerOf<Npc59Kastor, RangeSlot::Skill2> {};

template <class Base>
class Kastor59 : public KitFighter<Base> {
public:
    Kastor59() : KitFighter<Base>(Kastor59Kit()) {}

    std::string& audioSkill3 = this->Sound(KitSound::Skill3);
    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);

    // audioSkill3 through the sound manager, then the burst.
    void Skill3() override;
};

class Player59Kastor : public Kastor59<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<KastorSkill2>;
};

class Npc59Kastor : public Kastor59<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NKastorSkill2>;
};

extern template class Kastor59<PlayerController>;
extern template class Kastor59<NPCController>;

// The registry entry of the kit's ids: the template's sound of the other skill.
KitEntry Kastor59Entry();
