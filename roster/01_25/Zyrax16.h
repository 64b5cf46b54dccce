#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"

// Kit 16 (ids 23 and 24): a melee kit whose ultimate is a run of hits under the release's
// own event names (Skill2, then the pushing Skill2Push), each a fifth of the ultimate's
// damage and landing with no hit box; the other skill a beam.
const KitDefinition& Zyrax16Kit();

template <class Base>
class Zyrax16 : public KitFighter<Base> {
public:
    Zyrax16() : KitFighter<Base>(Zyrax16Kit()) {}
};

class Player16Zyrax : public Zyrax16<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc16Zyrax : public Zyrax16<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
