#pragma once

#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitPatterns.h"

// Kit 31 (id 42): the ultimate a beam; the other skill a shot that stands where the other
// skill's emitter was, after a teleport strike two short of the opponent that hides no
// charge particle. Entering the other skill's release stops the slide of an opponent caught
// in a hit.
const KitDefinition& Ravik31Kit();

template <class Base>
class Ravik31 : public KitFighter<Base> {
public:
    Ravik31() : KitFighter<Base>(Ravik31Kit()) {}

    void EnterOtherSkill() override {
        Base::EnterOtherSkill();
        KitPatterns::StopOpponent(*this, TargetStop::IfHitting);
    }
};

class Player31Ravik : public Ravik31<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc31Ravik : public Ravik31<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
