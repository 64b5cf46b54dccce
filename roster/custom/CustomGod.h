#pragma once

#include <tuple>

#include "roster/custom/CustomHeroFighter.h"

// The custom hero class God (ids 197 and 198): the ultimate a shot from its charge point at
// the opponent, the other skill a standing shot set down where the opponent stands. No hit
// boxes: both skills fire whatever the distance, and the shots decide whether they hit.
const KitDefinition& CustomGodKit();

template <class Base>
class CustomGod : public CustomHeroFighter<Base> {
public:
    CustomGod() : CustomHeroFighter<Base>(CustomGodKit()) {}
};

class PlayerCustomGod : public CustomGod<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class NpcCustomGod : public CustomGod<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
