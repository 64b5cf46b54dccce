#pragma once

#include "core/records/FightMode.h"

class ObjectPooling;

// Where each kind of match keeps the player's chosen fighter, and what a pick's special
// values stand for.
class PickSlot {
public:
    static constexpr int kRandom = 0;  // a random owned fighter
    static constexpr int kCustom = 1;  // the player's custom hero
    static constexpr int kNoModeFighter = 6;
    // The custom hero fights as this fighter until the story passes this level.
    static constexpr int kCustomStandIn = 3;
    static constexpr int kCustomFromLevel = 18;

    // The mode's pick. A story pick the player no longer owns counts as random.
    static int Read(ObjectPooling& hub, FightMode mode);
    // Puts a resolved random or custom pick into the mode's slot, in memory only. Versus,
    // PVP and matches without a mode keep their slot.
    static void WriteBack(ObjectPooling& hub, FightMode mode, int id);
    // The form of the player's custom class once the story has passed level 17, else the
    // stand-in fighter.
    static int CustomHeroId(ObjectPooling& hub);
    // The collection holds an owned record for the id.
    static bool IsOwned(ObjectPooling& hub, int id);
};
