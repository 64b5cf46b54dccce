#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 1 (ids 2 and 3, each with its own effects): the ultimate a beam, the other skill a
// shot, their pool keys chosen by the template.
const KitDefinition& Talvo1Kit();

template <class Base>
class Talvo1 : public KitFighter<Base> {
public:
    Talvo1() : KitFighter<Base>(Talvo1Kit()) {}

    EffectEnum& skill2FX = this->Effect(EffectChoice::Skill2FX);
    EffectEnum& skill3FX = this->Effect(EffectChoice::Skill3FX);
};

class Player1Talvo : public Talvo1<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc1Talvo : public Talvo1<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
