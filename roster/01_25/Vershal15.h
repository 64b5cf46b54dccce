#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 15 (ids 21 and 22): a ranged kit, the ultimate a beam, the other skill a shot, each
// hiding its charge particle once it is launched.
const KitDefinition& Vershal15Kit();

template <class Base>
class Vershal15 : public KitFighter<Base> {
public:
    Vershal15() : KitFighter<Base>(Vershal15Kit()) {}
};

class Player15Vershal : public Vershal15<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc15Vershal : public Vershal15<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
