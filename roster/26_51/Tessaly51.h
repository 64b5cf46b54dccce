#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 51 (id 70): the ultimate a teleport strike that holds the opponent where it stands,
// then a skill object that stands where the ultimate's emitter is, next to the opponent;
// the other skill a shot from its charge particle.
const KitDefinition& Tessaly51Kit();

template <class Base>
class Tessaly51 : public KitFighter<Base> {
public:
    Tessaly51() : KitFighter<Base>(Tessaly51Kit()) {}
};

class Player51Tessaly : public Tessaly51<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc51Tessaly : public Tessaly51<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
