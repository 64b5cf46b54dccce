#pragma once

#include <tuple>

#include "engine/core/Routine.h"
#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitPatterns.h"

// Kit 34 (ids 46 and 47): the ultimate a teleport strike, landing 3.5 short of the opponent
// on the player's side and 4 short on the computer's, and one pushing hit at full damage
// once the ultimate's box has met the opponent; the other skill a dash 2.3 short of the
// opponent, a hit of a fifth of its damage that always lands and a shot of a fifth that
// stands on the opponent's cached position.
const KitDefinition& Ombren34Kit();

// The kit's own steps and their values.
namespace Ombren34Steps {
// The teleport strike of the side (0: the player's, 1: the computer's, in the definition).
const TeleportDef& Teleport(bool playerSide);
// The other skill's dash: from a fighter standing on the opponent's cached position it
// still dashes, along (1, 0, 0).
const DashDef& Dash();
void DashEffect(BaseController& fighter);
// The other skill's shot, placed on the opponent's cached position and fired unturned.
void StandingShot(BaseController& fighter, KitState& kit);
}  // namespace Ombren34Steps

class Player34Ombren;
class Npc34Ombren;

class POmbrenSkill2 : public HitTriggerOf<Player34Ombren, RangeSlot::Skill2> {};
class NOmbrenSkill2 : public HitTriggerOf<Npc34Ombren, RangeSlot::Skill2> {};

template <class Base>
class Ombren34 : public KitFighter<Base> {
public:
    Ombren34() : KitFighter<Base>(Ombren34Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);

    engine::Routine WaitStartTele() {
        return KitPatterns::Teleport(*this, *this, Ombren34Steps::Teleport(this->playerSide()));
    }
    void StartTele() { this->StartCoroutine(WaitStartTele()); }
    void DashEffect() { Ombren34Steps::DashEffect(*this); }
    void Skill3() override { Ombren34Steps::StandingShot(*this, *this); }
};

class Player34Ombren : public Ombren34<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<POmbrenSkill2>;
};

class Npc34Ombren : public Ombren34<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NOmbrenSkill2>;
};
