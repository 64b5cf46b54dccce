#pragma once

#include <tuple>
#include <vector>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// Kit 11 (ids 13 and 14): the ultimate a teleport strike whose hits land once the ultimate's
// box has met the opponent; the other skill a beam, its charge zoomed as the ultimate's.
const KitDefinition& Mekron16Kit();

// The start of the teleports of kits 11 and 13: the markers and the particle go, the slide
// of an opponent caught in a hit stops, and only then the sound and the blink; the opponent
// is not frozen.
inline std::vector<TeleStartStep> MekronTeleportStart() {
    return {TeleStartStep::StopAura,   TeleStartStep::HideArrow, TeleStartStep::HideParticle,
            TeleStartStep::TargetStop, TeleStartStep::Sound,     TeleStartStep::Blink};
}

class Player11Mekron16;
class Npc11Mekron16;

class PMekron16Skill2 : public HitTriggerOf<Player11Mekron16, RangeSlot::Skill2> {};
class NMekron16Skill2 : public HitTriggerOf<Npc11Mekron16, RangeSlot::Skill2> {};

template <class Base>
class Mekron16 : public KitFighter<Base> {
public:
    Mekron16() : KitFighter<Base>(Mekron16Kit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class Player11Mekron16 : public Mekron16<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PMekron16Skill2>;
};

class Npc11Mekron16 : public Mekron16<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NMekron16Skill2>;
};
