#pragma once

#include <tuple>

#include "roster/custom/CustomHeroFighter.h"
#include "roster/kit/KitLandingTrigger.h"

// The custom class SuperHero (ids 195 and 196), dressed in the custom hero's look when it
// wakes: the ultimate a teleport strike that freezes the opponent, landing 1 short of it, and a
// shot; the other skill a dash to 5 beyond the opponent whose box, armed from the start of the
// charge, lands one pushing hit of the whole other-skill damage at its first contact.
const KitDefinition& CustomSuperHeroKit();

class PlayerCustomSuperHero;
class NpcCustomSuperHero;

class CustomHeroSkill3 : public LandingTriggerOf<PlayerCustomSuperHero, RangeSlot::Skill3, "TakeDmgSkill3"> {};
class NCustomSuperSkill3 : public LandingTriggerOf<NpcCustomSuperHero, RangeSlot::Skill3, "TakeDmgSkill3"> {};

template <class Base>
class CustomSuperHero : public CustomHeroFighter<Base> {
public:
    CustomSuperHero() : CustomHeroFighter<Base>(CustomSuperHeroKit()) {}

    engine::GameObject*& objSkill3 = this->HitBox(RangeSlot::Skill3);
};

class PlayerCustomSuperHero : public CustomSuperHero<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<CustomHeroSkill3>;
};

class NpcCustomSuperHero : public CustomSuperHero<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NCustomSuperSkill3>;
};
