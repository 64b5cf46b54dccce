#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 26 (id 37): the ultimate a shot standing on the opponent's cached position; the other
// skill a shot.
const KitDefinition& Keshin26Kit();

template <class Base>
class Keshin26 : public KitFighter<Base> {
public:
    Keshin26() : KitFighter<Base>(Keshin26Kit()) {}
};

class Player26Keshin : public Keshin26<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc26Keshin : public Keshin26<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
