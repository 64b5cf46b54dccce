#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 30 (id 41): the ultimate a particle burst; the other skill a shot.
const KitDefinition& Ravik30Kit();

template <class Base>
class Ravik30 : public KitFighter<Base> {
public:
    Ravik30() : KitFighter<Base>(Ravik30Kit()) {}
};

class Player30Ravik : public Ravik30<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc30Ravik : public Ravik30<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
