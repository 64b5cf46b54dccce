#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 32 (id 43): the ultimate a teleport strike three short of the opponent that hides the
// ultimate's charge particle, then a shot from the ultimate's emitter; the other skill a beam.
const KitDefinition& Ravik32Kit();

template <class Base>
class Ravik32 : public KitFighter<Base> {
public:
    Ravik32() : KitFighter<Base>(Ravik32Kit()) {}
};

class Player32Ravik : public Ravik32<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc32Ravik : public Ravik32<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
