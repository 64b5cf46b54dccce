#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 53 (ids 73 and 74): both skills a beam from their charge particle, the ultimate's aimed
// from the fighter itself, the other skill's from its particle.
const KitDefinition& Caldor53Kit();

template <class Base>
class Caldor53 : public KitFighter<Base> {
public:
    Caldor53() : KitFighter<Base>(Caldor53Kit()) {}
};

class Player53Caldor : public Caldor53<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc53Caldor : public Caldor53<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
