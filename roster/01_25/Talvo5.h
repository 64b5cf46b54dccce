#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 5 (id 6, the tutorial's fighter): the ultimate a shot; the other skill a teleport
// strike whose hits always land, then a beam that brings the aura and the marker back.
const KitDefinition& Talvo5Kit();

template <class Base>
class Talvo5 : public KitFighter<Base> {
public:
    Talvo5() : KitFighter<Base>(Talvo5Kit()) {}
};

class Player5Talvo : public Talvo5<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc5Talvo : public Talvo5<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
