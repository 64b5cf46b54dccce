#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 50 (id 69): the ultimate a skill object that stands on the opponent's position cached
// at the event and does not follow it; the other skill a shot from its charge particle.
const KitDefinition& Tessaly50Kit();

template <class Base>
class Tessaly50 : public KitFighter<Base> {
public:
    Tessaly50() : KitFighter<Base>(Tessaly50Kit()) {}
};

class Player50Tessaly : public Tessaly50<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc50Tessaly : public Tessaly50<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
