#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 6 (ids 7 and 8, each with its own effects): the ultimate a particle burst launched from
// the ultimate's emitter but aimed from its charge particle; the other skill a beam.
const KitDefinition& Drask6Kit();

template <class Base>
class Drask6 : public KitFighter<Base> {
public:
    Drask6() : KitFighter<Base>(Drask6Kit()) {}

    EffectEnum& skill2FX = this->Effect(EffectChoice::Skill2FX);
    EffectEnum& skill3FX = this->Effect(EffectChoice::Skill3FX);
};

class Player6Drask : public Drask6<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc6Drask : public Drask6<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
