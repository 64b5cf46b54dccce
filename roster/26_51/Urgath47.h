#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 47 (id 65): the ultimate a shot from its charge particle; the other skill a teleport
// strike that holds the opponent where it stands, then a shot that stays at the other
// skill's charge particle, kept so that a hit on the caster ends it.
const KitDefinition& Urgath47Kit();

template <class Base>
class Urgath47 : public KitFighter<Base> {
public:
    Urgath47() : KitFighter<Base>(Urgath47Kit()) {}
};

class Player47Urgath : public Urgath47<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc47Urgath : public Urgath47<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
