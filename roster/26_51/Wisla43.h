#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 43 (ids 57 and 58): the ultimate a particle burst that starts at its charge particle but
// is aimed from the ultimate's emitter; the other skill a shot standing on the opponent.
const KitDefinition& Wisla43Kit();

template <class Base>
class Wisla43 : public KitFighter<Base> {
public:
    Wisla43() : KitFighter<Base>(Wisla43Kit()) {}
};

class Player43Wisla : public Wisla43<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc43Wisla : public Wisla43<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
