#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 44 (ids 59 and 60): the ultimate a particle burst that starts at its charge particle but
// is aimed from the ultimate's emitter; the other skill a shot that leaves its emitter but is
// aimed from its charge particle.
const KitDefinition& Cogram44Kit();

template <class Base>
class Cogram44 : public KitFighter<Base> {
public:
    Cogram44() : KitFighter<Base>(Cogram44Kit()) {}
};

class Player44Cogram : public Cogram44<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc44Cogram : public Cogram44<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
