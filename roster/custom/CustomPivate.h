#pragma once

#include <tuple>

#include "roster/custom/CustomHeroFighter.h"
#include "roster/kit/KitHitTrigger.h"

// The custom class Pivate (ids 193 and 194), dressed in the custom hero's look when it wakes:
// the ultimate a teleport strike that freezes the opponent, landing 2.5 short of it, and two
// hits of half the ultimate's damage, plain and pushing, that land once the ultimate's box has
// met the opponent; the other skill a shot that stands at the other skill's emitter.
const KitDefinition& CustomPivateKit();

class PlayerCustomPivate;
class NpcCustomPivate;

class CustomPivateSkill2 : public HitTriggerOf<PlayerCustomPivate, RangeSlot::Skill2> {};
class NCustomPivateSkill2 : public HitTriggerOf<NpcCustomPivate, RangeSlot::Skill2> {};

template <class Base>
class CustomPivate : public CustomHeroFighter<Base> {
public:
    CustomPivate() : CustomHeroFighter<Base>(CustomPivateKit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill2 = this->HitBox(RangeSlot::Skill2);
};

class PlayerCustomPivate : public CustomPivate<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<CustomPivateSkill2>;
};

class NpcCustomPivate : public CustomPivate<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NCustomPivateSkill2>;
};
