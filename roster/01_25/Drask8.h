#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 8 (id 9): the ultimate a shot, the other skill a beam, both from their emitters.
const KitDefinition& Drask8Kit();

template <class Base>
class Drask8 : public KitFighter<Base> {
public:
    Drask8() : KitFighter<Base>(Drask8Kit()) {}
};

class Player8Drask : public Drask8<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc8Drask : public Drask8<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
