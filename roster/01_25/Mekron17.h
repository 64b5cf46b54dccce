#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 12 (ids 15 and 16): two shots, the ultimate's and the other skill's, both charges
// zoomed as the ultimate's.
const KitDefinition& Mekron17Kit();

template <class Base>
class Mekron17 : public KitFighter<Base> {
public:
    Mekron17() : KitFighter<Base>(Mekron17Kit()) {}
};

class Player12Mekron17 : public Mekron17<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc12Mekron17 : public Mekron17<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
