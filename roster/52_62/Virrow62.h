#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 62 (ids 91 and 92): the ultimate a particle burst that leaves from the ultimate's charge
// particle, aimed from the ultimate's emitter; the other skill a beam. Each is kept for a hit
// on the caster to cut short.
const KitDefinition& Virrow62Kit();

template <class Base>
class Virrow62 : public KitFighter<Base> {
public:
    Virrow62() : KitFighter<Base>(Virrow62Kit()) {}
};

class Player62Virrow : public Virrow62<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc62Virrow : public Virrow62<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
