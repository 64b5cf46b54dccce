#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 35 (ids 48 and 49): the ultimate a particle burst, the other skill a shot, each at the
// skill's full damage; the last of the two fired is kept, so that a hit on the fighter cuts
// it short.
const KitDefinition& Corvane35Kit();

template <class Base>
class Corvane35 : public KitFighter<Base> {
public:
    Corvane35() : KitFighter<Base>(Corvane35Kit()) {}
};

class Player35Corvane : public Corvane35<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc35Corvane : public Corvane35<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
