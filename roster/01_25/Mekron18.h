#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 13 (ids 17 and 18): two teleport strikes. The ultimate's hits land once its box has met
// the opponent, and its end jumps after the opponent once more; the other skill's teleport
// ends where it landed and fires a beam.
const KitDefinition& Mekron18Kit();

class Player13Mekron18;
class Npc13Mekron18;

class PMekron18_Skill2 : public HitTriggerOf<Player13Mekron18, RangeSlot::Skill2> {};
class NMekron18Skill2 : public HitTriggerOf<Npc13Mekron18, RangeSlot::Skill2> {};

template <class Base>
class Mekron18 : public KitFighter<Base> {
public:
    Mekron18() : KitFighter<Base>(Mekron18Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);

    // The end of the ultimate's teleport: its sound and markers, then a second jump 1 short
    // of where the opponent stands now, and the blink where the fighter lands.
    void StopTele();
};

class Player13Mekron18 : public Mekron18<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PMekron18_Skill2>;
};

class Npc13Mekron18 : public Mekron18<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NMekron18Skill2>;
};

extern template class Mekron18<PlayerController>;
extern template class Mekron18<NPCController>;
