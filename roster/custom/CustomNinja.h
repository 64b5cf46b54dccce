#pragma once

#include <tuple>

#include "roster/custom/CustomHeroFighter.h"
#include "roster/kit/KitHitTrigger.h"

// The custom hero class Ninja (ids 191 and 192): both skills a teleport strike that lands 1
// short of the opponent and freezes it, then hits that land once the skill's own box has met
// the opponent: the ultimate's three in thirds, the other skill's nine in ninths. No shot.
const KitDefinition& CustomNinjaKit();

class PlayerCustomNinja;
class NpcCustomNinja;

class CustomNinjaSkill2 : public HitTriggerOf<PlayerCustomNinja, RangeSlot::Skill2> {};
class CustomNinjaSkill3 : public HitTriggerOf<PlayerCustomNinja, RangeSlot::Skill3> {};
class NCustomNinjaSkill2 : public HitTriggerOf<NpcCustomNinja, RangeSlot::Skill2> {};
class NCustomNinjaSkill3 : public HitTriggerOf<NpcCustomNinja, RangeSlot::Skill3> {};

template <class Base>
class CustomNinja : public CustomHeroFighter<Base> {
public:
    CustomNinja() : CustomHeroFighter<Base>(CustomNinjaKit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkill2 = this->HitBox(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);
};

class PlayerCustomNinja : public CustomNinja<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<CustomNinjaSkill2, CustomNinjaSkill3>;
};

class NpcCustomNinja : public CustomNinja<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NCustomNinjaSkill2, NCustomNinjaSkill3>;
};
