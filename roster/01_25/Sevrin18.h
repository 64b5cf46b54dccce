#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitRegistry.h"

// Kit 18 (ids 27 and 28, each template with its own hit effect): the ultimate a teleport
// strike that freezes the opponent, hits that land once the ultimate's box has met it, and a
// beam; the other skill a shot.
const KitDefinition& Sevrin18Kit();

class Player18Sevrin;
class Npc18Sevrin;

class PSevrinSkill2 : public HitTriggerOf<Player18Sevrin, RangeSlot::Skill2> {};
class NSevrinSkill2 : public HitTriggerOf<Npc18Sevrin, RangeSlot::Skill2> {};

template <class Base>
class Sevrin18 : public KitFighter<Base> {
public:
    Sevrin18() : KitFighter<Base>(Sevrin18Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
    EffectEnum& skill2Effect = this->Effect(EffectChoice::Skill2FX);
};

class Player18Sevrin : public Sevrin18<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PSevrinSkill2>;
};

class Npc18Sevrin : public Sevrin18<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NSevrinSkill2>;
};

// The registry entry of an id the kit serves: the template's choice of the ultimate's hit effect.
KitEntry Sevrin18Entry(EffectEnum hitEffect);
