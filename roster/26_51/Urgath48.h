#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 48 (id 66): the ultimate hit events that land wherever the opponent stands, a plain
// one and a pushing one (Skill2Push); the other skill a beam from its charge particle.
const KitDefinition& Urgath48Kit();

template <class Base>
class Urgath48 : public KitFighter<Base> {
public:
    Urgath48() : KitFighter<Base>(Urgath48Kit()) {}
};

class Player48Urgath : public Urgath48<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc48Urgath : public Urgath48<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
