#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 14 (ids 19 and 20): the ultimate a shot after a longer charge; the other skill a dash
// on real time that stops the opponent, hits that always land, then a beam.
const KitDefinition& Mekron21Kit();

template <class Base>
class Mekron21 : public KitFighter<Base> {
public:
    Mekron21() : KitFighter<Base>(Mekron21Kit()) {}
};

class Player14Mekron21 : public Mekron21<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc14Mekron21 : public Mekron21<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
